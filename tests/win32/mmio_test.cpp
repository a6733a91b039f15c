// The multimedia file services over real files: chunk navigation, hostile chunk headers, direct
// buffer access and handle checks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tarvik/mmio.h"

namespace {

namespace fs = std::filesystem;

using Bytes = std::string;

// Writes v as four little-endian bytes, the order RIFF chunk sizes use.
Bytes u32(uint32_t v) { return Bytes{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }
// The size written is the body's length without the pad byte. An odd body gets one zero byte so
// the next chunk starts at an even offset. For example, chunk("odd ", "abc") is 4 + 4 + 3 + 1 = 12
// bytes.
Bytes chunk(const Bytes& id, const Bytes& body) {
    Bytes c = id + u32(static_cast<uint32_t>(body.size())) + body;
    if (body.size() & 1) c += '\0';
    return c;
}
// The RIFF size counts the four form-type bytes as well as the body.
Bytes riff(const Bytes& form, const Bytes& body) { return chunk("RIFF", form + body); }

// A file in a fresh folder, which becomes the current folder for the test.
class MmioTest : public testing::Test {
protected:
    // Each test works in a folder named after the process id, with a Sub folder for the path
    // tests. That folder becomes the working folder, so relative paths resolve inside it.
    void SetUp() override {
        saved_ = fs::current_path();
        dir_ = fs::temp_directory_path() / ("tarvik_mmio_" + std::to_string(getpid()));
        fs::create_directories(dir_ / "Sub");
        fs::current_path(dir_);
    }
    void TearDown() override {
        // The old working folder is restored before this folder is deleted.
        fs::current_path(saved_);
        fs::remove_all(dir_);
    }
    static void write(const std::string& path, const Bytes& b) { std::ofstream(path, std::ios::binary) << b; }
    // The contents always go to f.bin. The buffer argument sets cchBuffer, and the direct-access
    // test passes 7. EXPECT lets a failed open return null while still reporting wErrorRet.
    HMMIO open(const Bytes& contents, LONG buffer = 0) {
        write("f.bin", contents);
        MMIOINFO info{};
        info.cchBuffer = buffer;
        HMMIO h = mmioOpenA("f.bin", &info, MMIO_READ | MMIO_ALLOCBUF);
        EXPECT_TRUE(h) << info.wErrorRet;
        return h;
    }
    fs::path saved_, dir_;
};

TEST_F(MmioTest, WalksNestedChunksWithPadBytes) {
    // RIFF WAVE { "odd " (3 bytes + pad), LIST INFO { "name" }, "data" }
    const Bytes file = riff("WAVE", chunk("odd ", "abc") + chunk("LIST", "INFO" + chunk("name", "xy")) + chunk("data", "12345678"));
    HMMIO h = open(file);
    MMCKINFO r{};
    ASSERT_EQ(mmioDescend(h, &r, nullptr, 0), MMSYSERR_NOERROR);
    EXPECT_EQ(r.ckid, FOURCC_RIFF);
    EXPECT_EQ(r.fccType, mmioFOURCC('W', 'A', 'V', 'E'));
    // The data offset is 8, just past the id and size. The size covers everything after the first
    // 8 bytes, including the form type.
    EXPECT_EQ(r.dwDataOffset, 8u);
    EXPECT_EQ(r.cksize, file.size() - 8);

    MMCKINFO odd{};
    // Without a search flag, descending takes the next chunk in the parent, here "odd ".
    ASSERT_EQ(mmioDescend(h, &odd, &r, 0), MMSYSERR_NOERROR);
    EXPECT_EQ(odd.cksize, 3u);
    ASSERT_EQ(mmioAscend(h, &odd, 0), MMSYSERR_NOERROR);
    // 12 is the 8-byte RIFF header plus the form type.
    EXPECT_EQ(mmioSeek(h, 0, SEEK_CUR), 24);  // 12 + 8 + 3 + the pad byte

    MMCKINFO list{};
    list.fccType = mmioFOURCC('I', 'N', 'F', 'O');
    // MMIO_FINDLIST matches a LIST by its form type, and MMIO_FINDCHUNK then matches by id inside
    // it.
    ASSERT_EQ(mmioDescend(h, &list, &r, MMIO_FINDLIST), MMSYSERR_NOERROR);
    MMCKINFO name{};
    name.ckid = mmioFOURCC('n', 'a', 'm', 'e');
    ASSERT_EQ(mmioDescend(h, &name, &list, MMIO_FINDCHUNK), MMSYSERR_NOERROR);
    char text[3] = {};
    EXPECT_EQ(mmioRead(h, text, 2), 2);
    EXPECT_STREQ(text, "xy");
    // "data" lies outside the LIST: not found within it, found within the RIFF.
    MMCKINFO data{};
    data.ckid = mmioFOURCC('d', 'a', 't', 'a');
    // The search stops at the end of the LIST, so "data" is not found inside it.
    EXPECT_EQ(mmioDescend(h, &data, &list, MMIO_FINDCHUNK), MMIOERR_CHUNKNOTFOUND);
    // Offset 12 is the first child of the RIFF. Seeking there lets the search in the RIFF start
    // from the beginning instead of from inside the LIST.
    ASSERT_EQ(mmioSeek(h, r.dwDataOffset + 4, SEEK_SET), 12);
    ASSERT_EQ(mmioDescend(h, &data, &r, MMIO_FINDCHUNK), MMSYSERR_NOERROR);
    EXPECT_EQ(data.cksize, 8u);
    char digits[9] = {};
    EXPECT_EQ(mmioRead(h, digits, 8), 8);
    EXPECT_STREQ(digits, "12345678");
    // A read at the end of the file returns 0, not an error.
    EXPECT_EQ(mmioRead(h, digits, 8), 0);  // end of file
    EXPECT_EQ(mmioClose(h, 0), MMSYSERR_NOERROR);
}

TEST_F(MmioTest, HostileChunkHeadersAreRefusedEachWithItsOwnStatus) {
    // There are MMIO_MAX_CHUNKS_SEARCHED + 5 empty chunks ahead of "data", so the search gives up
    // before it reaches "data".
    const Bytes many_tiny = [] {
        Bytes b;
        for (uint32_t i = 0; i < MMIO_MAX_CHUNKS_SEARCHED + 5; ++i) b += chunk("junk", "");
        return riff("WAVE", b + chunk("data", "1"));
    }();
    const struct {
        const char* what;
        Bytes file;
        MMRESULT riff_status;  // descending into the first chunk
        MMRESULT data_status;  // then finding "data" in it
    } cases[] = {
        {"empty file", "", MMIOERR_CHUNKNOTFOUND, 0},
        {"header cut short", "RIFF\x10", MMIOERR_CHUNKNOTFOUND, 0},
        {"RIFF larger than the file", "RIFF" + u32(100) + "WAVE", MMIOERR_CHUNKTOOLONG, 0},
        {"RIFF too short for its form type", "RIFF" + u32(2) + "WA", MMIOERR_CHUNKTOOSHORT, 0},
        {"RIFF of 4 GiB", "RIFF" + u32(0xFFFFFFFF) + "WAVE", MMIOERR_CHUNKTOOLONG, 0},
        {"data larger than the RIFF", riff("WAVE", "data" + u32(50)) + Bytes(60, 'x'), 0, MMIOERR_CHUNKTOOLONG},
        {"data cut off by the file's end", riff("WAVE", chunk("data", "abcd")).substr(0, 18), MMIOERR_CHUNKTOOLONG, 0},
        {"no data chunk", riff("WAVE", chunk("fmt ", "0123456789abcdef")), 0, MMIOERR_CHUNKNOTFOUND},
        {"endless tiny chunks", many_tiny, 0, MMIOERR_TOOMANYCHUNKS},
    };
    // In the "data larger than the RIFF" case, the RIFF body holds only 8 bytes but "data" claims
    // 50, so descending into the RIFF succeeds and finding "data" fails. In the "data cut off"
    // case, the 18 bytes end inside the data header, while the RIFF claims 24.
    for (const auto& c : cases) {
        HMMIO h = open(c.file);
        MMCKINFO r{}, d{};
        EXPECT_EQ(mmioDescend(h, &r, nullptr, 0), c.riff_status) << c.what;
        // A status of 0 means the RIFF was entered, and only then is "data" searched for.
        if (c.riff_status == 0) {
            d.ckid = mmioFOURCC('d', 'a', 't', 'a');
            EXPECT_EQ(mmioDescend(h, &d, &r, MMIO_FINDCHUNK), c.data_status) << c.what;
        }
        mmioClose(h, 0);
    }
}

TEST_F(MmioTest, DirectBufferAccessReadsTheWholeFileAcrossRefills) {
    Bytes contents;
    // Byte i is i*7 truncated to char, so a copy that is shifted, or that repeats a buffer, would
    // not match.
    for (int i = 0; i < 1000; ++i) contents += static_cast<char>(i * 7);
    HMMIO h = open(contents, 7);  // a buffer much smaller than the file: many refills
    // Direct access starts at the current position, so the collected bytes begin at byte 3.
    ASSERT_EQ(mmioSeek(h, 3, SEEK_SET), 3);
    MMIOINFO info{};
    ASSERT_EQ(mmioGetInfo(h, &info, 0), MMSYSERR_NOERROR);
    EXPECT_EQ(info.cchBuffer, 7);
    Bytes got;
    for (;;) {
        // When pchNext reaches pchEndRead the buffer is used up. mmioAdvance refills it, and a
        // buffer that is still empty after that means the end of the file.
        if (info.pchNext == info.pchEndRead) {
            ASSERT_EQ(mmioAdvance(h, &info, MMIO_READ), MMSYSERR_NOERROR);
            if (info.pchNext == info.pchEndRead) break;  // end of file
        }
        got += *info.pchNext++;
    }
    EXPECT_EQ(got, contents.substr(3));
    // The state given back is where the next ordinary read continues.
    ASSERT_EQ(mmioSeek(h, 10, SEEK_SET), 10);
    ASSERT_EQ(mmioGetInfo(h, &info, 0), MMSYSERR_NOERROR);
    if (info.pchNext == info.pchEndRead) {
        ASSERT_EQ(mmioAdvance(h, &info, MMIO_READ), MMSYSERR_NOERROR);
    }
    info.pchNext += 1;
    ASSERT_EQ(mmioSetInfo(h, &info, 0), MMSYSERR_NOERROR);
    char c;
    ASSERT_EQ(mmioRead(h, &c, 1), 1);
    EXPECT_EQ(c, contents[11]);

    // A state pointing outside the buffer's contents is refused, never followed.
    MMIOINFO bad = info;
    // A pchNext past pchEndRead is refused by both mmioSetInfo and mmioAdvance. So is a null
    // buffer pointer.
    bad.pchNext = info.pchEndRead + 1;
    EXPECT_EQ(mmioSetInfo(h, &bad, 0), MMSYSERR_INVALPARAM);
    EXPECT_EQ(mmioAdvance(h, &bad, MMIO_READ), MMSYSERR_INVALPARAM);
    bad = info;
    bad.pchBuffer = nullptr;
    EXPECT_EQ(mmioSetInfo(h, &bad, 0), MMSYSERR_INVALPARAM);
    mmioClose(h, 0);
}

TEST_F(MmioTest, OpensBackslashPathsAgainstTheWorkingFolderAndRefusesTheRest) {
    write("Sub/a.wav", "RIFF");
    // The backslash path names Sub/a.wav inside the working folder.
    HMMIO h = mmioOpenA("Sub\\a.wav", nullptr, MMIO_READ | MMIO_ALLOCBUF);
    ASSERT_TRUE(h);
    char b[4];
    EXPECT_EQ(mmioRead(h, b, 4), 4);
    mmioClose(h, 0);

    const struct {
        const char* path;
        DWORD flags;
        MMRESULT error;
    } refused[] = {
        {"Sub\\missing.wav", MMIO_READ, MMIOERR_FILENOTFOUND},
        {"Sub", MMIO_READ, MMIOERR_CANNOTOPEN},  // a folder
        {"", MMIO_READ, MMIOERR_FILENOTFOUND},
        {nullptr, MMIO_READ, MMIOERR_FILENOTFOUND},
        {"Sub\\a.wav", MMIO_WRITE, MMSYSERR_NOTSUPPORTED},
        {"Sub\\a.wav", MMIO_READ | 0x1000, MMSYSERR_NOTSUPPORTED},  // create
    };
    for (const auto& r : refused) {
        MMIOINFO info{};
        // Each refusal returns null and gives its reason in wErrorRet. An empty or null name
        // counts as not found, and write or create access is not supported.
        EXPECT_EQ(mmioOpenA(r.path, &info, r.flags), nullptr) << (r.path ? r.path : "null");
        EXPECT_EQ(info.wErrorRet, r.error) << (r.path ? r.path : "null");
    }
    const std::string long_path(5000, 'a');
    // With no info record passed, an over-long path can only be reported by the null handle.
    EXPECT_EQ(mmioOpenA(long_path.c_str(), nullptr, MMIO_READ), nullptr);
}

TEST_F(MmioTest, ClosedAndForeignHandlesAreRefused) {
    HMMIO h = open(riff("WAVE", ""));
    ASSERT_EQ(mmioClose(h, 0), MMSYSERR_NOERROR);
    int not_a_file = 0;
    // The handles tried are one already closed, null, and a pointer that never came from
    // mmioOpenA. Every call refuses each of them: read and seek return −1, and the rest return
    // MMSYSERR_INVALHANDLE, including a second close.
    for (HMMIO bad : {h, static_cast<HMMIO>(nullptr), reinterpret_cast<HMMIO>(&not_a_file)}) {
        MMCKINFO ck{};
        MMIOINFO info{};
        char c;
        EXPECT_EQ(mmioClose(bad, 0), MMSYSERR_INVALHANDLE);
        EXPECT_EQ(mmioRead(bad, &c, 1), -1);
        EXPECT_EQ(mmioSeek(bad, 0, SEEK_SET), -1);
        EXPECT_EQ(mmioDescend(bad, &ck, nullptr, 0), MMSYSERR_INVALHANDLE);
        EXPECT_EQ(mmioAscend(bad, &ck, 0), MMSYSERR_INVALHANDLE);
        EXPECT_EQ(mmioGetInfo(bad, &info, 0), MMSYSERR_INVALHANDLE);
        EXPECT_EQ(mmioSetInfo(bad, &info, 0), MMSYSERR_INVALHANDLE);
        EXPECT_EQ(mmioAdvance(bad, &info, MMIO_READ), MMSYSERR_INVALHANDLE);
    }
}

TEST_F(MmioTest, SeeksStayWithinTheOffsetsTheServiceCanName) {
    HMMIO h = open("0123456789");
    // Seeking 2 back from the end of 10 bytes gives 8.
    EXPECT_EQ(mmioSeek(h, -2, SEEK_END), 8);
    // A negative target and an unknown origin (7) are each refused.
    EXPECT_EQ(mmioSeek(h, -1, SEEK_SET), -1);
    EXPECT_EQ(mmioSeek(h, 1, 7), -1);
    EXPECT_EQ(mmioSeek(h, 0, SEEK_CUR), 8);  // a refused seek moves nothing
    // INT32_MAX from position 8 cannot be named as an offset, so the seek is refused.
    EXPECT_EQ(mmioSeek(h, INT32_MAX, SEEK_CUR), -1);
    EXPECT_EQ(mmioSeek(h, 20, SEEK_SET), 20);  // past the end is allowed; reads there find nothing
    char c;
    EXPECT_EQ(mmioRead(h, &c, 1), 0);
    // A read with a negative count returns −1, while a read past the end returns 0.
    EXPECT_EQ(mmioRead(h, &c, -1), -1);
    mmioClose(h, 0);
}

}  // namespace
