/*
 * Packs typed messages into length-prefixed frames and cuts a byte stream back into them.
 * EncodeFrame writes the layout that FrameReader::Feed expects: four length bytes, type, subtype,
 * payload. Feed accepts chunks cut at any point, keeps the remainder in buffer_ with start_
 * marking the first unread byte, and passes payloads through SanitizeUtf8 before handing them out.
 * A bad length ends the reader, and later calls return false.
 */
#include "net/Frame.h"

#include "engine/base/Utf.h"

namespace net {

std::string EncodeFrame(uint8_t type, uint8_t subtype, std::string_view payload) {
    // The length counts type and subtype but not itself, and goes out lowest byte first: the
    // payload "hi" gives 4, sent as 04 00 00 00.
    const auto n = static_cast<uint32_t>(payload.size() + 2);
    std::string out;
    out.reserve(payload.size() + 6);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
    out.push_back(static_cast<char>(type));
    out.push_back(static_cast<char>(subtype));
    out.append(payload);
    return out;
}

namespace {
bool IsValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto b0 = static_cast<uint8_t>(s[i]);
        if (b0 < 0x80) {
            ++i;
            continue;
        }
        int len = 0;
        // Limits of the second byte only. E0 and F0 raise lo to refuse overlong forms, ED lowers
        // hi to refuse surrogates, and F4 lowers it to stay within U+10FFFF; so ED A0 80 fails.
        uint8_t lo = 0x80, hi = 0xBF;
        if (b0 >= 0xC2 && b0 <= 0xDF)
            len = 2;
        else if (b0 >= 0xE0 && b0 <= 0xEF) {
            len = 3;
            if (b0 == 0xE0) lo = 0xA0;
            if (b0 == 0xED) hi = 0x9F;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            len = 4;
            if (b0 == 0xF0) lo = 0x90;
            if (b0 == 0xF4) hi = 0x8F;
        } else {
            return false;
        }
        if (i + len > s.size()) return false;
        for (int k = 1; k < len; ++k) {
            const auto b = static_cast<uint8_t>(s[i + k]);
            if (b < (k == 1 ? lo : 0x80) || b > (k == 1 ? hi : 0xBF)) return false;
        }
        i += len;
    }
    return true;
}
}  // namespace

std::string SanitizeUtf8(std::string_view bytes) {
    if (IsValidUtf8(bytes)) return std::string(bytes);
    // The UTF-16 decoder already maps each invalid subsequence to one replacement character.
    return eng::Utf::Utf16ToUtf8(eng::Utf::Utf8ToUtf16(bytes));
}

bool FrameReader::Feed(std::string_view chunk, std::vector<Frame>& out) {
    if (ended_) return false;
    buffer_.append(chunk);
    while (buffer_.size() - start_ >= 4) {
        const auto* p = reinterpret_cast<const unsigned char*>(buffer_.data() + start_);
        const auto raw = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
        // A length with its top bit set turns negative here and is refused as below 2.
        const auto n = static_cast<int32_t>(raw);
        if (n < 2 || n > kMaxFrameLength) {
            ended_ = true;
            error_ =
                "frame length " + std::to_string(n) + (n < 2 ? " is below 2" : " is over the 4 MiB limit");
            buffer_.clear();
            buffer_.shrink_to_fit();
            start_ = 0;
            return false;
        }
        // The frame is still incomplete; start_ stays put, so the next Feed reads its length
        // again.
        if (buffer_.size() - start_ - 4 < static_cast<size_t>(n)) break;
        Frame f;
        f.type = p[4];
        f.subtype = p[5];
        f.payload = SanitizeUtf8(std::string_view(buffer_).substr(start_ + 6, static_cast<size_t>(n) - 2));
        out.push_back(std::move(f));
        // Advances by the length on the wire, since sanitizing can change the payload's size.
        start_ += 4 + static_cast<size_t>(n);
    }
    // Drop what has been read once it outweighs what waits, so the buffer stays linear in size.
    if (start_ > 0 && start_ >= buffer_.size() - start_) {
        buffer_.erase(0, start_);
        start_ = 0;
    }
    return true;
}

}  // namespace net
