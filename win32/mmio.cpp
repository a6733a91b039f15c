// The multimedia file services over real files: a buffered reader with RIFF chunk navigation.
//
// [SECTION] Open files
// [SECTION] Buffered reading
// [SECTION] Open and close
// [SECTION] Reading and seeking
// [SECTION] Chunks
// [SECTION] Direct buffer access
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "internal.h"
#include "tarvik/mmio.h"

// [SECTION] Open files

struct MmioFile {
    // -1 until open succeeds. The destructor closes only a valid descriptor, so an early return in
    // mmioOpenA still releases the file.
    int fd = -1;
    int64_t size = 0;                // the file's size at open; chunks are checked against it
    std::unique_ptr<char[]> buffer;  // null for an unbuffered file
    // The buffer's size in bytes, or 0 when unbuffered.
    LONG capacity = 0;
    LONG buf_offset = 0;             // file offset of buffer[0]
    char* next = nullptr;            // the read position inside the buffer
    char* end_read = nullptr;        // one past the buffer's contents
    LONG position = 0;               // the read position of an unbuffered file

    ~MmioFile() {
        if (fd >= 0) close(fd);
    }
    bool buffered() const { return buffer != nullptr; }
    // For example, a buffer filled from offset 8192 with next 100 bytes in gives 8292.
    LONG tell() const { return buffered() ? buf_offset + static_cast<LONG>(next - buffer.get()) : position; }
    LONG contents() const { return static_cast<LONG>(end_read - buffer.get()); }
};

namespace {

// Offsets and file sizes above INT32_MAX are refused, both in seek_to and at open.
constexpr int64_t MMIO_MAX_OFFSET = INT32_MAX;
constexpr size_t PATH_LIMIT = 4096;

// Every handle mmioOpenA has returned and not yet closed. is_open checks membership before any
// handle is dereferenced, so stale or unknown handles are rejected.
std::set<const MmioFile*>& open_files() {
    static std::set<const MmioFile*> files;
    return files;
}

bool is_open(HMMIO f) { return f && open_files().count(f) != 0; }

uint32_t le32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// [SECTION] Buffered reading

// Reads up to n bytes at a file offset, retrying short reads; -1 on an error.
int64_t read_at(int fd, char* out, int64_t n, int64_t offset) {
    int64_t got = 0;
    while (got < n) {
        // pread leaves the descriptor's own offset untouched. EINTR is retried, and a zero return
        // means end of file, which gives a short count.
        const ssize_t r = pread(fd, out + got, static_cast<size_t>(n - got), offset + got);
        if (r < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (r == 0) break;
        got += r;
    }
    return got;
}

// Fills the buffer from a file offset. False on a read error, leaving the buffer empty there.
bool refill(MmioFile& f, LONG offset) {
    // buf_offset is set before reading, so after a failed read the buffer is empty but still sits
    // at the intended offset.
    f.buf_offset = offset;
    f.next = f.end_read = f.buffer.get();
    const int64_t got = read_at(f.fd, f.buffer.get(), f.capacity, offset);
    if (got < 0) return false;
    f.end_read = f.buffer.get() + got;
    return true;
}

// Reads through the buffer (or straight from the file when unbuffered). Bytes read, or -1.
LONG read_bytes(MmioFile& f, char* out, LONG n) {
    if (!f.buffered()) {
        const int64_t got = read_at(f.fd, out, n, f.position);
        if (got < 0) return -1;
        f.position += static_cast<LONG>(got);
        return static_cast<LONG>(got);
    }
    LONG done = 0;
    while (done < n) {
        if (f.next == f.end_read) {
            // When the buffer is used up, it is refilled from the current logical position. A
            // refill that brings in nothing means end of file, and the short count is returned.
            if (!refill(f, f.tell())) return -1;
            if (f.next == f.end_read) break;
        }
        const LONG take = std::min<LONG>(n - done, static_cast<LONG>(f.end_read - f.next));
        memcpy(out + done, f.next, static_cast<size_t>(take));
        f.next += take;
        done += take;
    }
    return done;
}

bool seek_to(MmioFile& f, int64_t offset) {
    if (offset < 0 || offset > MMIO_MAX_OFFSET) return false;
    const LONG to = static_cast<LONG>(offset);
    if (!f.buffered()) {
        f.position = to;
    } else if (to >= f.buf_offset && to <= f.buf_offset + f.contents()) {
        f.next = f.buffer.get() + (to - f.buf_offset);
    } else {
        f.buf_offset = to;
        f.next = f.end_read = f.buffer.get();
    }
    return true;
}

// Whether a state handed back by the caller points inside this file's buffer contents.
bool valid_state(const MmioFile& f, const MMIOINFO& info) {
    // Requires the caller's pointers to refer to this file's own buffer, with pchNext between its
    // start and the end of what was read.
    return info.pchBuffer == f.buffer.get() && info.pchNext >= f.buffer.get() && info.pchNext <= f.end_read;
}

void fill_info(const MmioFile& f, MMIOINFO& info) {
    info = MMIOINFO{};
    info.dwFlags = f.buffered() ? MMIO_ALLOCBUF : 0;
    info.cchBuffer = f.capacity;
    info.pchBuffer = f.buffer.get();
    info.pchNext = f.next;
    info.pchEndRead = f.end_read;
    info.pchEndWrite = f.buffer.get();
    info.lBufOffset = f.buffered() ? f.buf_offset : f.position;
    // The disk offset is the file offset just past the buffered contents. Nothing is ever written,
    // so pchEndWrite stays at the buffer start.
    info.lDiskOffset = f.buffered() ? f.buf_offset + f.contents() : f.position;
    info.hmmio = const_cast<MmioFile*>(&f);
}

HMMIO open_failed(MMIOINFO* info, MMRESULT error) {
    // Reports the error through info->wErrorRet when the caller passed an info block.
    if (info) info->wErrorRet = error;
    return nullptr;
}

}  // namespace

// [SECTION] Open and close

TARVIK_WIN32_API HMMIO mmioOpenA(LPCSTR path, MMIOINFO* info, DWORD flags) {
    // Opens read-only. The only other bits allowed are MMIO_ALLOCBUF and the share modes. A buffer
    // supplied by the caller is also refused, on the next line.
    if ((flags & 0x3) != MMIO_READ || (flags & ~(MMIO_ALLOCBUF | MMIO_SHARE_MODES | 0x3u)) != 0)
        return open_failed(info, MMSYSERR_NOTSUPPORTED);
    if (info && info->pchBuffer) return open_failed(info, MMSYSERR_NOTSUPPORTED);
    if (!path || !*path) return open_failed(info, MMIOERR_FILENOTFOUND);
    std::string unix_path;
    // Backslashes become slashes, so "sounds\a.wav" opens "sounds/a.wav". A path longer than
    // PATH_LIMIT is refused.
    for (size_t i = 0; path[i]; ++i) {
        if (i >= PATH_LIMIT) return open_failed(info, MMIOERR_CANNOTOPEN);
        unix_path += path[i] == '\\' ? '/' : path[i];
    }
    if (win32_internal::fault_hit(TARVIK_FAULT_MMIO_OPEN)) return open_failed(info, MMIOERR_CANNOTOPEN);

    // Held in a unique_ptr so every failure return below frees it and closes the descriptor.
    auto f = std::make_unique<MmioFile>();
    f->fd = open(unix_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (f->fd < 0) return open_failed(info, errno == ENOENT || errno == ENOTDIR ? MMIOERR_FILENOTFOUND : MMIOERR_CANNOTOPEN);
    struct stat st {};
    if (fstat(f->fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > MMIO_MAX_OFFSET)
        return open_failed(info, MMIOERR_CANNOTOPEN);
    f->size = st.st_size;
    if (flags & MMIO_ALLOCBUF) {
        // The caller's positive cchBuffer is used, otherwise MMIO_DEFAULTBUFFER, and either is
        // clamped to MMIO_MAXBUFFER. A nothrow allocation that fails is reported as out of memory.
        LONG cap = info && info->cchBuffer > 0 ? info->cchBuffer : MMIO_DEFAULTBUFFER;
        if (cap > MMIO_MAXBUFFER) cap = MMIO_MAXBUFFER;
        f->buffer.reset(new (std::nothrow) char[static_cast<size_t>(cap)]);
        if (!f->buffer) return open_failed(info, MMIOERR_OUTOFMEMORY);
        f->capacity = cap;
        f->next = f->end_read = f->buffer.get();
    }
    if (info) fill_info(*f, *info);
    open_files().insert(f.get());
    return f.release();
}

TARVIK_WIN32_API MMRESULT mmioClose(HMMIO file, UINT) {
    if (!is_open(file)) return MMSYSERR_INVALHANDLE;
    // The handle is erased before it is deleted, so a second close gets MMSYSERR_INVALHANDLE.
    open_files().erase(file);
    delete file;
    return MMSYSERR_NOERROR;
}

TARVIK_WIN32_API size_t tarvik_mmio_open_files() { return open_files().size(); }

// [SECTION] Reading and seeking

TARVIK_WIN32_API LONG mmioRead(HMMIO file, HPSTR out, LONG bytes) {
    // A null out buffer is allowed only with zero bytes, which returns 0.
    if (!is_open(file) || bytes < 0 || (bytes > 0 && !out)) return -1;
    if (win32_internal::fault_hit(TARVIK_FAULT_MMIO_READ)) return -1;
    return read_bytes(*file, out, bytes);
}

TARVIK_WIN32_API LONG mmioSeek(HMMIO file, LONG offset, int origin) {
    if (!is_open(file)) return -1;
    int64_t base;
    switch (origin) {
        case SEEK_SET: base = 0; break;
        case SEEK_CUR: base = file->tell(); break;
        // SEEK_END uses the size recorded at open. For example, a size of 1000 with offset -8
        // gives 992. The sum is taken in 64 bits before seek_to checks the range.
        case SEEK_END: base = file->size; break;
        default: return -1;
    }
    const int64_t to = base + offset;
    if (!seek_to(*file, to)) return -1;
    return static_cast<LONG>(to);
}

// [SECTION] Chunks

TARVIK_WIN32_API MMRESULT mmioDescend(HMMIO file, MMCKINFO* chunk, const MMCKINFO* parent, UINT flags) {
    if (!is_open(file)) return MMSYSERR_INVALHANDLE;
    if (!chunk) return MMSYSERR_INVALPARAM;
    const UINT find = flags & (MMIO_FINDCHUNK | MMIO_FINDRIFF | MMIO_FINDLIST);
    // find & (find - 1) is nonzero when two or more find flags are set. At most one is allowed,
    // and no other flags.
    if ((flags & ~find) != 0 || (find & (find - 1)) != 0) return MMSYSERR_INVALPARAM;
    // With no find flag at all, the first chunk at the current position matches.
    const FOURCC want_id = find == MMIO_FINDRIFF ? FOURCC_RIFF : find == MMIO_FINDLIST ? FOURCC_LIST : chunk->ckid;
    const FOURCC want_type = chunk->fccType;

    // Every chunk looked at must lie wholly inside this range: the parent's data, within the file.
    int64_t end = file->size;
    // The search is confined to the parent's data when a parent is given, and always to the file.
    if (parent) end = std::min<int64_t>(end, static_cast<int64_t>(parent->dwDataOffset) + parent->cksize);
    int64_t pos = file->tell();
    for (uint32_t searched = 0;; ++searched) {
        // Bounds the number of chunks scanned.
        if (searched >= MMIO_MAX_CHUNKS_SEARCHED) return MMIOERR_TOOMANYCHUNKS;
        if (pos + 8 > end) return MMIOERR_CHUNKNOTFOUND;
        unsigned char header[12];
        if (!seek_to(*file, pos)) return MMIOERR_CANNOTSEEK;
        const LONG got = read_bytes(*file, reinterpret_cast<char*>(header), 8);
        if (got < 0) return MMIOERR_CANNOTREAD;
        if (got < 8) return MMIOERR_CHUNKNOTFOUND;  // the file shrank under us
        const FOURCC id = le32(header);
        const uint32_t size = le32(header + 4);
        const int64_t data = pos + 8;
        // A chunk that claims to run past the range is an error, not something to skip over.
        if (data + size > end) return MMIOERR_CHUNKTOOLONG;
        const bool has_type = id == FOURCC_RIFF || id == FOURCC_LIST;
        FOURCC type = 0;
        if (has_type) {
            // RIFF and LIST chunks must hold at least their 4-byte form type.
            if (size < 4) return MMIOERR_CHUNKTOOSHORT;
            const LONG t = read_bytes(*file, reinterpret_cast<char*>(header + 8), 4);
            if (t < 0) return MMIOERR_CANNOTREAD;
            if (t < 4) return MMIOERR_CHUNKNOTFOUND;
            type = le32(header + 8);
        }
        // FINDCHUNK compares only the id. FINDRIFF and FINDLIST also require the form type to
        // equal the caller's fccType.
        const bool match = find == 0 || (id == want_id && (find == MMIO_FINDCHUNK || type == want_type));
        if (match) {
            *chunk = MMCKINFO{id, size, type, static_cast<DWORD>(data), 0};
            return MMSYSERR_NOERROR;  // the position stands at the data, past any form type
        }
        // For example, a chunk of size 5 at 12 has its data at 20, and the next header is read at
        // 20 + 5 + 1 = 26.
        pos = data + size + (size & 1);  // odd-sized chunks are followed by a pad byte
    }
}

TARVIK_WIN32_API MMRESULT mmioAscend(HMMIO file, MMCKINFO* chunk, UINT) {
    if (!is_open(file)) return MMSYSERR_INVALHANDLE;
    if (!chunk) return MMSYSERR_INVALPARAM;
    // Skips to the end of the chunk plus any pad byte. Data at 20 with size 5 lands at 26. Only
    // the offset's range is checked.
    const int64_t end = static_cast<int64_t>(chunk->dwDataOffset) + chunk->cksize + (chunk->cksize & 1);
    return seek_to(*file, end) ? MMSYSERR_NOERROR : MMIOERR_CANNOTSEEK;
}

// [SECTION] Direct buffer access

TARVIK_WIN32_API MMRESULT mmioGetInfo(HMMIO file, MMIOINFO* info, UINT) {
    if (!is_open(file)) return MMSYSERR_INVALHANDLE;
    if (!info) return MMSYSERR_INVALPARAM;
    if (win32_internal::fault_hit(TARVIK_FAULT_MMIO_GET_INFO)) return MMSYSERR_ERROR;
    fill_info(*file, *info);
    return MMSYSERR_NOERROR;
}

TARVIK_WIN32_API MMRESULT mmioSetInfo(HMMIO file, const MMIOINFO* info, UINT) {
    if (!is_open(file)) return MMSYSERR_INVALHANDLE;
    if (!info) return MMSYSERR_INVALPARAM;
    if (win32_internal::fault_hit(TARVIK_FAULT_MMIO_SET_INFO)) return MMSYSERR_ERROR;
    // Unbuffered files take nothing from info. Buffered files adopt only pchNext, after it is
    // validated.
    if (!file->buffered()) return MMSYSERR_NOERROR;
    if (!valid_state(*file, *info)) return MMSYSERR_INVALPARAM;
    file->next = info->pchNext;
    return MMSYSERR_NOERROR;
}

TARVIK_WIN32_API MMRESULT mmioAdvance(HMMIO file, MMIOINFO* info, UINT flags) {
    if (!is_open(file)) return MMSYSERR_INVALHANDLE;
    if (flags != MMIO_READ) return MMIOERR_CANNOTWRITE;
    // Read-only advance on a buffered file.
    if (!file->buffered()) return MMIOERR_UNBUFFERED;
    if (info) {
        if (!valid_state(*file, *info)) return MMSYSERR_INVALPARAM;
        // The caller's pchNext is adopted first, so the refill starts just past the bytes the
        // caller consumed.
        file->next = info->pchNext;
    }
    const LONG from = file->tell();
    const bool ok = !win32_internal::fault_hit(TARVIK_FAULT_MMIO_READ) && refill(*file, from);
    // After a failed refill or a fault, the buffer is left empty. At end of file the refill
    // succeeds with pchNext equal to pchEndRead.
    if (!ok) file->next = file->end_read = file->buffer.get();
    // The info block is refreshed on failure too, so the caller never keeps pointers to the old
    // contents.
    if (info) fill_info(*file, *info);
    return ok ? MMSYSERR_NOERROR : MMIOERR_CANNOTREAD;
}
