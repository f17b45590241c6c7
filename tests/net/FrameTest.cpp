/*
 * Checks the byte layout that net::EncodeFrame writes and how net::FrameReader cuts a stream back
 * into frames. A frame is a four-byte little-endian length, a type byte, a subtype byte and the
 * payload; the length counts the last three parts but not itself. One test compares encoded bytes,
 * one feeds a table of chunks to a fresh reader per row, and one sends a long stream byte by byte.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/Frame.h"

namespace {

// Going through uint32_t makes the shifts well defined for negative input: -6 becomes 0xFFFFFFFA
// and gives FA FF FF FF. The list constructor keeps zero bytes, where a C string would end.
std::string Le32(int32_t n) {
    auto u = static_cast<uint32_t>(n);
    return {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF),
            static_cast<char>((u >> 16) & 0xFF), static_cast<char>((u >> 24) & 0xFF)};
}

struct Cut {
    uint8_t type, subtype;
    std::string payload;
};

struct ReaderCase {
    const char* name;
    std::vector<std::string> chunks;
    std::vector<Cut> frames;  // what comes out, in order
    bool ended;
};

const std::string kChat = net::EncodeFrame(4, 0, "玩家: 你好");
const std::string kSyn =
    net::EncodeFrame(3, 7, R"({"GridPos":{"x":1,"y":2},"isHave":true,"SynCode":[2,1,0,0]})");

}  // namespace

TEST(Frame, EncodingPutsTheLengthOfTypeSubtypeAndPayloadFirst) {
    // The explicit size 6 is needed because the literal holds zero bytes.
    EXPECT_EQ(net::EncodeFrame(0, 255, ""), std::string("\x02\x00\x00\x00\x00\xFF", 6));
    EXPECT_EQ(net::EncodeFrame(1, 1, ""), std::string("\x02\x00\x00\x00\x01\x01", 6));
    const std::string abc = net::EncodeFrame(2, 3, "abc");
    // 5 is two header bytes plus three of payload. The literal is split because \x03abc would be
    // read as one hex escape.
    EXPECT_EQ(abc, Le32(5) +
                       "\x02\x03"
                       "abc");
    const std::string big(300, 'x');
    // 300 + 2 = 302 = 0x012E, so the bytes are 2E 01 00 00 and the second length byte is tested
    // too.
    EXPECT_EQ(net::EncodeFrame(1, 0, big).substr(0, 4), Le32(302));
}

TEST(Frame, ReaderCutsFramesFromAnyChunkingAndEndsOnABadLength) {
    const std::vector<ReaderCase> cases = {
        {"whole frame", {kChat}, {{4, 0, "玩家: 你好"}}, false},
        {"empty payload", {net::EncodeFrame(0, 255, "")}, {{0, 255, ""}}, false},
        {"split inside the length",
         {kChat.substr(0, 1), kChat.substr(1, 2), kChat.substr(3)},
         {{4, 0, "玩家: 你好"}},
         false},
        {"split inside the payload",
         {kSyn.substr(0, 9), kSyn.substr(9, 20), kSyn.substr(29)},
         {{3, 7, R"({"GridPos":{"x":1,"y":2},"isHave":true,"SynCode":[2,1,0,0]})"}},
         false},
        {"two frames and a half in one chunk, the rest later",
         {kChat + kSyn + kChat.substr(0, 5), kChat.substr(5)},
         {{4, 0, "玩家: 你好"}, {3, 7, kSyn.substr(6)}, {4, 0, "玩家: 你好"}},
         false},
        {"length below 2", {Le32(1) + "\x01"}, {}, true},
        {"negative length", {Le32(-6) + "abcdef"}, {}, true},
        {"length over 4 MiB ends before the payload comes",
         {Le32(net::kMaxFrameLength + 1) + "\x01\x00"},
         {},
         true},
        {"frames before a bad length are still delivered",
         {kChat + Le32(0) + kChat},
         {{4, 0, "玩家: 你好"}},
         true},
        {"invalid UTF-8 reads as the replacement character",
         {net::EncodeFrame(4, 0,
                           "a\xFF"
                           "b\xE4\xBD"
                           "c")},
         {{4, 0,
           "a\xEF\xBF\xBD"
           "b\xEF\xBF\xBD"
           "c"}},
         false},
    };
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        net::FrameReader reader;
        std::vector<net::Frame> out;
        bool open = true;
        // Only the last result is kept, so a row that ends the stream must still report it as
        // ended on its final chunk.
        for (const std::string& chunk : c.chunks) open = reader.Feed(chunk, out);
        EXPECT_EQ(!open, c.ended);
        EXPECT_EQ(reader.ended(), c.ended);
        EXPECT_EQ(reader.error().empty(), !c.ended);
        ASSERT_EQ(out.size(), c.frames.size());
        for (size_t i = 0; i < out.size(); ++i) {
            EXPECT_EQ(out[i].type, c.frames[i].type) << i;
            EXPECT_EQ(out[i].subtype, c.frames[i].subtype) << i;
            EXPECT_EQ(out[i].payload, c.frames[i].payload) << i;
        }
        if (c.ended) {
            EXPECT_FALSE(reader.Feed(kChat, out)) << "an ended stream takes nothing more";
            EXPECT_EQ(out.size(), c.frames.size());
        }
    }
}

TEST(Frame, ReaderFedOneByteAtATimeDeliversEachFrameOnceAndKeepsNothing) {
    std::string stream;
    for (int i = 0; i < 50; ++i)
        stream += net::EncodeFrame(1, static_cast<uint8_t>(i % 14), std::string(i, 'p'));
    net::FrameReader reader;
    std::vector<net::Frame> out;
    // Each view points at a loop variable that changes with the next byte, so the reader has to
    // copy what it keeps.
    for (char b : stream) ASSERT_TRUE(reader.Feed(std::string_view(&b, 1), out));
    ASSERT_EQ(out.size(), 50u);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(out[static_cast<size_t>(i)].subtype, i % 14);
        EXPECT_EQ(out[static_cast<size_t>(i)].payload.size(), static_cast<size_t>(i));
    }
    EXPECT_EQ(reader.buffered(), 0u);
}
