#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The frame on the TCP stream, both directions: N (signed 32-bit, little-endian) = 2 + payload
// length, then the type byte, the subtype byte and the UTF-8 payload (no terminator).

namespace net {

struct Frame {
    uint8_t type = 0;
    uint8_t subtype = 0;
    std::string payload;  // valid UTF-8: invalid bytes were replaced by U+FFFD
};

// The largest N a receiver accepts; a longer frame ends the stream. No sender comes near it.
inline constexpr int32_t kMaxFrameLength = 4 * 1024 * 1024;

// The whole frame, ready to be written with one send.
std::string EncodeFrame(uint8_t type, uint8_t subtype, std::string_view payload);

// Text with every maximal invalid UTF-8 subsequence replaced by U+FFFD; valid text is returned
// unchanged.
std::string SanitizeUtf8(std::string_view bytes);

// Cuts frames from a stream read in chunks of any size: bytes of an incomplete frame (or of an
// incomplete length prefix) wait for the next chunk. A length below 2 or above kMaxFrameLength
// ends the stream: the reader keeps nothing more and refuses further bytes.
class FrameReader {
public:
    // Appends the chunk and cuts every complete frame into `out`, in stream order. Returns false
    // once the stream has ended (frames cut before the bad length are still delivered).
    bool Feed(std::string_view chunk, std::vector<Frame>& out);
    bool ended() const { return ended_; }
    // Why the stream ended ("" while it is open).
    const std::string& error() const { return error_; }
    // Bytes waiting for the rest of their frame.
    size_t buffered() const { return buffer_.size() - start_; }

private:
    std::string buffer_;
    size_t start_ = 0;  // first unread byte of buffer_
    bool ended_ = false;
    std::string error_;
};

}  // namespace net
