// Our stand-in for the Windows multimedia file services: buffered reading of RIFF files over real
// files, chunk navigation and direct access to the file's buffer, and the wave format record.
//
// [SECTION] Types and constants
// [SECTION] Records
// [SECTION] Services
//
// Reading only. Paths are resolved against the process's current folder (the host's working folder),
// with '\' read as '/'. Every chunk is checked against its parent and the file before it is handed
// back: a chunk that claims more bytes than remain is refused (MMIOERR_CHUNKTOOLONG), never read past.
// Handles are checked: a handle that is not open gives MMSYSERR_INVALHANDLE instead of undefined
// behaviour. All calls come from one thread.
#pragma once

#include <cstdint>

#include "tarvik/win32.h"

// [SECTION] Types and constants

struct MmioFile;
using HMMIO = MmioFile*;
using FOURCC = uint32_t;
using MMRESULT = uint32_t;
using HPSTR = char*;

constexpr FOURCC mmioFOURCC(char a, char b, char c, char d) {
    return static_cast<FOURCC>(static_cast<uint8_t>(a)) | static_cast<FOURCC>(static_cast<uint8_t>(b)) << 8 |
           static_cast<FOURCC>(static_cast<uint8_t>(c)) << 16 | static_cast<FOURCC>(static_cast<uint8_t>(d)) << 24;
}
constexpr FOURCC FOURCC_RIFF = mmioFOURCC('R', 'I', 'F', 'F');
constexpr FOURCC FOURCC_LIST = mmioFOURCC('L', 'I', 'S', 'T');

// mmioOpenA
constexpr uint32_t MMIO_READ = 0x00000000;
constexpr uint32_t MMIO_WRITE = 0x00000001;
constexpr uint32_t MMIO_READWRITE = 0x00000002;
constexpr uint32_t MMIO_SHARE_MODES = 0x00000070;  // the deny-sharing modes, accepted and without effect here
constexpr uint32_t MMIO_ALLOCBUF = 0x00010000;
constexpr int32_t MMIO_DEFAULTBUFFER = 8192;
constexpr int32_t MMIO_MAXBUFFER = 1 << 20;

// mmioDescend: which chunk to look for (none: the chunk at the current position)
constexpr uint32_t MMIO_FINDCHUNK = 0x0010;
constexpr uint32_t MMIO_FINDRIFF = 0x0020;
constexpr uint32_t MMIO_FINDLIST = 0x0040;

// At most this many chunks are stepped over in one search; a file built of endless tiny chunks
// gives MMIOERR_TOOMANYCHUNKS instead of a long scan.
constexpr uint32_t MMIO_MAX_CHUNKS_SEARCHED = 10000;

constexpr MMRESULT MMSYSERR_NOERROR = 0;
constexpr MMRESULT MMSYSERR_ERROR = 1;
constexpr MMRESULT MMSYSERR_INVALHANDLE = 5;
constexpr MMRESULT MMSYSERR_NOTSUPPORTED = 8;
constexpr MMRESULT MMSYSERR_INVALPARAM = 11;
constexpr MMRESULT MMIOERR_FILENOTFOUND = 257;
constexpr MMRESULT MMIOERR_OUTOFMEMORY = 258;
constexpr MMRESULT MMIOERR_CANNOTOPEN = 259;
constexpr MMRESULT MMIOERR_CANNOTREAD = 261;
constexpr MMRESULT MMIOERR_CANNOTWRITE = 262;
constexpr MMRESULT MMIOERR_CANNOTSEEK = 263;
constexpr MMRESULT MMIOERR_CHUNKNOTFOUND = 265;
constexpr MMRESULT MMIOERR_UNBUFFERED = 266;
// Our own statuses, one per way a chunk header can be wrong.
constexpr MMRESULT MMIOERR_CHUNKTOOLONG = 288;    // its size reaches past its parent or the file's end
constexpr MMRESULT MMIOERR_CHUNKTOOSHORT = 289;   // a RIFF or LIST chunk too short for its form type
constexpr MMRESULT MMIOERR_TOOMANYCHUNKS = 290;   // the search stepped over MMIO_MAX_CHUNKS_SEARCHED chunks

// [SECTION] Records

// A chunk: its id, the size of its data, its form type (RIFF and LIST chunks; 0 for others), the file
// offset where its data begins (for RIFF and LIST chunks, at the form type) and flags (0).
struct MMCKINFO {
    FOURCC ckid;
    DWORD cksize;
    FOURCC fccType;
    DWORD dwDataOffset;
    DWORD dwFlags;
};

// The state of a file's buffer, for direct access: the caller reads from pchNext up to pchEndRead,
// moving pchNext on, calls mmioAdvance when the two meet (after it, pchNext == pchEndRead means the
// end of the file), and hands the state back with mmioSetInfo.
struct MMIOINFO {
    DWORD dwFlags;       // MMIO_ALLOCBUF when the file has a buffer
    UINT wErrorRet;      // mmioOpenA's error, when it returns null
    LONG cchBuffer;      // the buffer's size in bytes
    HPSTR pchBuffer;
    HPSTR pchNext;
    HPSTR pchEndRead;
    HPSTR pchEndWrite;   // reading only: equals pchBuffer
    LONG lBufOffset;     // file offset of the buffer's first byte
    LONG lDiskOffset;    // file offset just past the buffer's contents
    HMMIO hmmio;
};

constexpr WORD WAVE_FORMAT_PCM = 1;

// The wave format as a file's "fmt " chunk holds it, packed as in the file: 16 bytes of PCM format,
// then the count of extra bytes that follow the record.
#pragma pack(push, 1)
struct PCMWAVEFORMAT {
    WORD wFormatTag;
    WORD nChannels;
    DWORD nSamplesPerSec;
    DWORD nAvgBytesPerSec;
    WORD nBlockAlign;
    WORD wBitsPerSample;
};
struct WAVEFORMATEX {
    WORD wFormatTag;
    WORD nChannels;
    DWORD nSamplesPerSec;
    DWORD nAvgBytesPerSec;
    WORD nBlockAlign;
    WORD wBitsPerSample;
    WORD cbSize;
};
#pragma pack(pop)
static_assert(sizeof(PCMWAVEFORMAT) == 16 && sizeof(WAVEFORMATEX) == 18);

// [SECTION] Services

// Opens a file for reading; with MMIO_ALLOCBUF the service allocates its buffer (of info->cchBuffer
// bytes when info gives a size, up to MMIO_MAXBUFFER; else MMIO_DEFAULTBUFFER). Writing, creating,
// caller-supplied buffers and custom I/O procedures are not offered. Null on failure, with the error
// in info->wErrorRet when info is given. A path must name a regular file under 2 GiB.
TARVIK_WIN32_API HMMIO mmioOpenA(LPCSTR path, MMIOINFO* info, DWORD flags);
TARVIK_WIN32_API MMRESULT mmioClose(HMMIO file, UINT flags);
// Bytes read (0 at the end of the file), or -1.
TARVIK_WIN32_API LONG mmioRead(HMMIO file, HPSTR out, LONG bytes);
// The new position, or -1 (a position before the start or past 2 GiB). SEEK_SET, SEEK_CUR, SEEK_END.
TARVIK_WIN32_API LONG mmioSeek(HMMIO file, LONG offset, int origin);
// Reads the chunk header at the current position, or with a find flag searches for the chunk named in
// `chunk` (ckid; for MMIO_FINDRIFF and MMIO_FINDLIST the fccType) among the chunks from the current
// position to the end of `parent` (or of the file). On success fills `chunk` and leaves the position
// at the chunk's data (past the form type of a RIFF or LIST chunk).
TARVIK_WIN32_API MMRESULT mmioDescend(HMMIO file, MMCKINFO* chunk, const MMCKINFO* parent, UINT flags);
// Moves past the end of a chunk, and its pad byte when its size is odd.
TARVIK_WIN32_API MMRESULT mmioAscend(HMMIO file, MMCKINFO* chunk, UINT flags);
TARVIK_WIN32_API MMRESULT mmioGetInfo(HMMIO file, MMIOINFO* info, UINT flags);
// Takes back the state from mmioGetInfo; pchNext must lie within the buffer's contents.
TARVIK_WIN32_API MMRESULT mmioSetInfo(HMMIO file, const MMIOINFO* info, UINT flags);
// Refills the buffer from where info's pchNext stands (MMIO_READ only) and updates info.
TARVIK_WIN32_API MMRESULT mmioAdvance(HMMIO file, MMIOINFO* info, UINT flags);

// How many files are open, for tests that look for files left open.
TARVIK_WIN32_API size_t tarvik_mmio_open_files();
