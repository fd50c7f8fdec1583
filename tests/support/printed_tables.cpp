/*
 * Parses the tab-separated text of printed tables into parts made of rows, and answers lookups
 * from that one parsed copy. The first call to parts() loads the file; parts_of picks out a
 * table's parts, and bounds_of flattens their rows into upper bounds. The pointers parts_of hands
 * out stay valid because the static list does not change after loading.
 */
#include "support/printed_tables.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#ifndef TALEWRIGHT_PRINTED_TABLES
#error "the build gives the printed tables' path as TALEWRIGHT_PRINTED_TABLES"
#endif

namespace test::printed {

namespace {

// "12-34", "97" or "~".
bool read_range(const std::string& key, Row& row) {
    if (key == UNCHECKED) return false;
    const std::size_t dash = key.find('-');
    char* end = nullptr;
    const long low = std::strtol(key.c_str(), &end, 10);
    if (end == key.c_str()) return false;
    long high = low;
    if (dash != std::string::npos) {
        // "12-34" stops at its dash after 12, then 34 is read. "-5" is refused: its dash is at
        // index 0, but the number ends at index 2.
        if (end != key.c_str() + dash) return false;
        const char* second = key.c_str() + dash + 1;
        high = std::strtol(second, &end, 10);
        if (end == second) return false;
    }
    if (*end != '\0') return false;
    // The row is written only once the whole key has parsed, so a refused key leaves its range at
    // 0 and 0.
    row.low = static_cast<int>(low);
    row.high = static_cast<int>(high);
    return true;
}

std::vector<Part> load() {
    std::vector<Part> parts;
    std::ifstream in(path());
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string f; std::getline(split, f, '\t');) fields.push_back(f);
        if (fields.size() != 4) {
            // A malformed line stands as a part of its own, which no table
            // claims, so that the file's own test names it.
            parts.push_back({"malformed", "line " + std::to_string(number), {}});
            continue;
        }
        // Only the last part is compared, so rows of one part that are interrupted, even by a
        // malformed line, make two parts of the same name.
        if (parts.empty() || parts.back().table != fields[0] || parts.back().part != fields[1]) {
            parts.push_back({fields[0], fields[1], {}});
        }
        Row row;
        row.key = fields[2];
        row.name = fields[3];
        row.line = number;
        row.ranged = read_range(row.key, row);
        parts.back().rows.push_back(row);
    }
    return parts;
}

}  // namespace

const char* path() { return TALEWRIGHT_PRINTED_TABLES; }

const std::vector<Part>& parts() {
    static const std::vector<Part> loaded = load();
    return loaded;
}

std::vector<const Part*> parts_of(const std::string& table) {
    std::vector<const Part*> found;
    for (const Part& p : parts()) {
        if (p.table == table) found.push_back(&p);
    }
    return found;
}

std::vector<Bound> bounds_of(const std::string& table) {
    std::vector<Bound> bounds;
    for (const Part* p : parts_of(table)) {
        // A key that is no range at all gives -1 too.
        for (const Row& r : p->rows) bounds.push_back({r.name, r.ranged ? r.high : -1});
    }
    return bounds;
}

}  // namespace test::printed
