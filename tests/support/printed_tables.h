// The printed tables typed into tests/data/printed_tables.txt, read once.
// The file is typed by hand from the rules, apart from the program's own
// tables in src/data, so that the tests can hold those tables to it: a row's
// name and range (tests/data/printed_tables_test.cpp) and the shares the
// table audit expects (tests/treasure/table_audit_test.cpp).
#pragma once

#include <string>
#include <vector>

namespace test::printed {

// "~": the file leaves the range or the name unchecked (see its header).
inline constexpr const char* UNCHECKED = "~";

struct Row {
    std::string key;   // the third field: a range ("1-10", "97", "~"), or a column of a treasure type
    std::string name;  // the fourth field
    int low = 0;       // the range, when `key` is one
    int high = 0;
    bool ranged = false;
    int line = 0;      // in the file, for messages
    bool named() const { return name != UNCHECKED; }
};

struct Part {
    std::string table;
    std::string part;
    std::vector<Row> rows;
};

// The file's path, as the build gives it.
const char* path();

// Every part of the file in its order; empty when the file cannot be read.
const std::vector<Part>& parts();

// The parts of `table`, in the file's order.
std::vector<const Part*> parts_of(const std::string& table);

// The upper bounds of `table`'s rows, its parts end to end in the file's
// order: the shape the program's item tables have (row i of the table is
// element i). A row with an unchecked range has bound -1.
struct Bound {
    std::string name;
    int bound;
};
std::vector<Bound> bounds_of(const std::string& table);

}  // namespace test::printed
