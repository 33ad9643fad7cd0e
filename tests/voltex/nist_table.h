#pragma once
// Reads one of NIST's printed ITS-90 tables (tests/voltex/data/nist/type_?.tab): every whole
// degree Celsius of the type's range with its EMF in millivolts.
#include <map>
#include <string>

namespace voltex::test {

// Degrees Celsius to millivolts. Throws std::runtime_error when the file cannot be read, or
// when a degree printed twice (the end of one row and the start of the next) differs.
std::map<int, double> readNistTable(char letter);

} // namespace voltex::test
