/*
 * Reads a panel file of bracketed sections and key=value lines into a PanelConfig: its windows and
 * the gauges placed in each. parse_panel_config walks the text line by line, keeping the current
 * section and window. [Window Titles] gives titles by window number, [WindowNN] fills a window
 * entry, and keys of any other section are skipped. A final pass requires a size, fills in default
 * visibility and title, and checks that idents differ. It then emits the windows in window-number
 * order, with their gauges sorted by number. load_panel_config only reads the file, bounded in
 * size, and hands the text over.
 */
#include "host/panel_config.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace host {

namespace {

// The same bound serves negative and positive values, so positions lie in -65536..65536.
constexpr int32_t MAX_COORD = 65536;  // positions, in panel pixels either way
constexpr int32_t MAX_SIZE = 16384;   // window sizes and gauge widths
// One mebibyte, enforced both while the loader reads and again by the parser for text passed in
// directly.
constexpr size_t MAX_FILE = 1 << 20;

// ASCII-only lowering, so section names and keys match regardless of case.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// A trailing '\r' is also dropped, so files with CRLF line ends parse like LF ones.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The earlier of ';' and '//' cuts the line; a missing marker is npos, the largest value, so it
// never wins. Neither marker can therefore appear inside a value.
std::string_view strip_comment(std::string_view s) {
    size_t cut = s.find(';');
    const size_t slashes = s.find("//");
    if (slashes < cut) cut = slashes;
    return cut == std::string_view::npos ? s : s.substr(0, cut);
}

// from_chars takes no '+', so one is removed first. The whole text must be consumed, so "1.5" or
// "12x" give none, as does an empty string or a value beyond int64.
std::optional<int64_t> whole(std::string_view s) {
    s = trim(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int64_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

// Empty fields are kept: "1,,2" gives three parts with an empty middle, and an empty string gives
// one empty part, which whole() then rejects.
std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (;;) {
        const size_t at = s.find(sep, start);
        out.push_back(trim(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start)));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return out;
}

// "name" followed by decimal digits only: the number, else none.
std::optional<int> numbered(std::string_view key_lower, std::string_view name) {
    // The key must be longer than the name, so a bare "window" or "gauge" has no number.
    if (key_lower.size() <= name.size() || key_lower.substr(0, name.size()) != name) return std::nullopt;
    const std::string_view digits = key_lower.substr(name.size());
    // At most four digits keeps the number within int. Leading zeros are allowed, so "window01"
    // and "window1" both give 1.
    if (digits.size() > 4 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // Cannot be empty here: the digits are non-empty and all decimal.
    return static_cast<int>(*whole(digits));
}

// Pads to two digits, e.g. 7 gives "[Window07]". It is used only in messages, so it may differ
// from how the file spelled the header.
std::string section_name(int n) { return std::string("[Window") + (n < 10 ? "0" : "") + std::to_string(n) + "]"; }

struct Parser {
    std::string file;
    int line = 0;
    Status fail(const std::string& what) const { return Status::error(file + ":" + std::to_string(line) + ": " + what); }

    // Expects exactly n comma-separated whole numbers, each in lo..hi, written to out[0..n-1]. On
    // failure, earlier entries may already have been written.
    Status ints(std::string_view value, std::string_view key, size_t n, int64_t lo, int64_t hi, int64_t* out) const {
        auto parts = split(value, ',');
        if (parts.size() != n)
            return fail(std::string(key) + " wants " + std::to_string(n) + " whole numbers separated by commas, got '" +
                        std::string(value) + "'");
        for (size_t i = 0; i < n; ++i) {
            auto v = whole(parts[i]);
            if (!v) return fail(std::string(key) + ": '" + std::string(parts[i]) + "' is not a whole number");
            if (*v < lo || *v > hi)
                return fail(std::string(key) + ": " + std::to_string(*v) + " is out of range " + std::to_string(lo) + " to " +
                            std::to_string(hi));
            out[i] = *v;
        }
        return Status::success();
    }
};

}  // namespace

Status parse_panel_config(std::string_view text, const std::string& file_name, PanelConfig& out) {
    // Windows are moved into out only in the final pass, after every line has parsed.
    out = PanelConfig{};
    out.file = file_name;
    Parser p{file_name};
    if (text.size() > MAX_FILE) return Status::error(file_name + ": the file is larger than a panel file can be");
    // Skips a UTF-8 byte order mark.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

    enum class Section { NONE, TITLES, WINDOW, OTHER } section = Section::NONE;
    std::map<int, PanelWindowEntry> windows;
    std::map<int, std::pair<std::string, int>> titles;
    std::set<std::string> sections_seen;
    // Points into the windows map, whose elements stay put as other windows are inserted.
    PanelWindowEntry* window = nullptr;
    std::set<std::string> keys_seen;
    std::set<int> visible_given;
    std::set<int> size_given;

    size_t pos = 0;
    // The '<=' still reads a last line with no newline. Setting pos past the end then stops the
    // loop.
    while (pos <= text.size()) {
        const size_t nl = text.find('\n', pos);
        std::string_view raw = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++p.line;
        if (raw.find('\0') != std::string_view::npos) return p.fail("the line holds a zero byte; not a text file");
        const std::string_view s = trim(strip_comment(raw));
        if (s.empty()) continue;

        if (s.front() == '[') {
            if (s.back() != ']') return p.fail("a section header must end with ']'");
            const std::string name = lower(trim(s.substr(1, s.size() - 2)));
            if (name.empty()) return p.fail("a section needs a name");
            // Duplicates are judged after trimming and lowering, so [WINDOW01] and [window01]
            // clash.
            if (!sections_seen.insert(name).second) return p.fail("section [" + std::string(trim(s.substr(1, s.size() - 2))) + "] appears twice");
            keys_seen.clear();
            window = nullptr;
            if (name == "window titles") {
                section = Section::TITLES;
            } else if (auto n = numbered(name, "window")) {
                section = Section::WINDOW;
                // Catches two spellings of one number, such as [Window1] and [Window01], which
                // pass the name check above.
                if (windows.count(*n)) return p.fail("window " + std::to_string(*n) + " has two sections");
                window = &windows[*n];
                window->number = *n;
                window->line = p.line;
            } else {
                section = Section::OTHER;
            }
            continue;
        }

        const size_t eq = s.find('=');
        if (eq == std::string_view::npos) return p.fail("expected key=value or [section], got '" + std::string(s) + "'");
        const std::string key = lower(trim(s.substr(0, eq)));
        const std::string_view value = trim(s.substr(eq + 1));
        if (key.empty()) return p.fail("a key is missing before '='");
        if (section == Section::NONE) return p.fail("'" + key + "' comes before any [section]");
        // Keys in foreign sections are neither checked for duplicates nor read.
        if (section == Section::OTHER) continue;
        if (!keys_seen.insert(key).second) return p.fail("key '" + key + "' is given twice in this section");

        if (section == Section::TITLES) {
            // Keys other than windowN in the titles section are ignored. The stored line is not
            // read later.
            if (auto n = numbered(key, "window")) titles[*n] = {std::string(value), p.line};
            continue;
        }

        int64_t v[4];
        if (key == "ident") {
            if (auto st = p.ints(value, key, 1, 0, UINT32_MAX, v); !st) return st;
            window->ident = static_cast<uint32_t>(v[0]);
        } else if (key == "visible") {
            if (value != "0" && value != "1") return p.fail("visible wants 0 or 1, got '" + std::string(value) + "'");
            window->visible = value == "1";
            visible_given.insert(window->number);
        } else if (key == "position") {
            if (auto st = p.ints(value, key, 2, -MAX_COORD, MAX_COORD, v); !st) return st;
            window->x = static_cast<int32_t>(v[0]);
            window->y = static_cast<int32_t>(v[1]);
        } else if (key == "size") {
            if (auto st = p.ints(value, key, 2, 1, MAX_SIZE, v); !st) return st;
            window->width = static_cast<int32_t>(v[0]);
            window->height = static_cast<int32_t>(v[1]);
            size_given.insert(window->number);
        } else if (key == "background_color") {
            if (auto st = p.ints(value, key, 3, 0, 255, v); !st) return st;
            window->has_background = true;
            // The three numbers fill the bytes from lowest up: "10,20,30" gives 10 | 20<<8 |
            // 30<<16 = 0x1E140A.
            window->background_bgr = static_cast<uint32_t>(v[0] | (v[1] << 8) | (v[2] << 16));
        } else if (auto n = numbered(key, "gauge")) {
            auto parts = split(value, ',');
            if (parts.size() < 3 || parts.size() > 4)
                return p.fail(key + " wants MODULE!GAUGE, x, y[, width], got '" + std::string(value) + "'");
            const size_t bang = parts[0].find('!');
            if (bang == std::string_view::npos) return p.fail(key + ": '" + std::string(parts[0]) + "' is not MODULE!GAUGE");
            // Keys differ for gauge1 and gauge01 but their numbers do not, so the repeat is caught
            // here rather than by keys_seen.
            for (auto& other : window->gauges)
                if (other.number == *n) return p.fail("gauge number " + std::to_string(*n) + " is given twice in this window");
            PanelGaugeEntry g;
            g.number = *n;
            g.module = std::string(trim(parts[0].substr(0, bang)));
            g.gauge = std::string(trim(parts[0].substr(bang + 1)));
            g.line = p.line;
            if (g.module.empty() || g.gauge.empty()) return p.fail(key + ": the module and the gauge name must both be given");
            // Panel::load looks a module up by name, so path separators are refused.
            if (g.module.find_first_of("/\\") != std::string::npos)
                return p.fail(key + ": a module is named, not a path ('" + g.module + "')");
            // Rejoins x and y so that the two-number range check can be reused.
            const std::string coords = std::string(parts[1]) + "," + std::string(parts[2]);
            if (auto st = p.ints(coords, key + " position", 2, -MAX_COORD, MAX_COORD, v); !st) return st;
            g.x = static_cast<int32_t>(v[0]);
            g.y = static_cast<int32_t>(v[1]);
            // Without a width the entry keeps its default; Panel::load draws at the native width
            // when the width is not positive.
            if (parts.size() == 4) {
                if (auto st = p.ints(parts[3], key + " width", 1, 1, MAX_SIZE, v); !st) return st;
                g.width = static_cast<int32_t>(v[0]);
            }
            window->gauges.push_back(std::move(g));
        }
        // Other keys of a window section are not ours.
    }

    std::set<uint32_t> idents;
    for (auto& [n, w] : windows) {
        // Errors from this pass point at the window's section header.
        p.line = w.line;
        if (!size_given.count(n)) return p.fail(section_name(n) + " has no size=w,h");
        // When visible is not given, only the window with ident 0 starts visible.
        if (!visible_given.count(n)) w.visible = w.ident == 0;
        if (!idents.insert(w.ident).second)
            return p.fail(section_name(n) + " has ident " + std::to_string(w.ident) + ", which another window has");
        if (auto t = titles.find(n); t != titles.end()) w.title = t->second.first;
        // Gauge order is drawing order: Panel composes placements in this order, and Panel::hit
        // takes the last one as topmost.
        std::stable_sort(w.gauges.begin(), w.gauges.end(), [](auto& a, auto& b) { return a.number < b.number; });
        out.windows.push_back(std::move(w));
    }
    if (out.windows.empty()) return Status::error(file_name + ": no [WindowNN] section: the panel has no window");
    return Status::success();
}

Status load_panel_config(const std::filesystem::path& path, PanelConfig& out) {
    // Binary mode keeps the bytes as written; trim removes any '\r'.
    std::ifstream f(path, std::ios::binary);
    if (!f) return Status::error(path.string() + ": cannot open the panel file");
    std::string text;
    char buf[65536];
    // The last short read fails but still has gcount > 0, so its bytes are appended before the
    // loop ends.
    while (f.read(buf, sizeof buf) || f.gcount() > 0) {
        text.append(buf, static_cast<size_t>(f.gcount()));
        // Checked as the text grows, so an oversized file is abandoned at most one chunk past the
        // limit.
        if (text.size() > MAX_FILE) return Status::error(path.string() + ": the file is larger than a panel file can be");
    }
    return parse_panel_config(text, path.string(), out);
}

}  // namespace host
