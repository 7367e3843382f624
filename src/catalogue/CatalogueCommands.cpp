/*
 * Prints the dish catalogue as one JSON object per line, escaping the strings itself.
 */
#include "catalogue/CatalogueCommands.h"

#include "catalogue/DishTable.h"

#include <ostream>

namespace qf {

namespace {

void writeJsonString(std::ostream& out, std::string_view text) {
    static const char hex[] = "0123456789abcdef";
    out << '"';
    // Unsigned, so that UTF-8 bytes from 0x80 up do not turn negative and pass for control
    // characters.
    for (unsigned char ch : text) {
        if (ch == '"' || ch == '\\') out << '\\' << ch;
        else if (ch < 0x20) out << "\\u00" << hex[ch >> 4] << hex[ch & 0xf];
        else out << ch;
    }
    out << '"';
}

} // namespace

int dumpCatalogue(std::ostream& out) {
    for (const DishEntry& dish : DishTable::entries()) {
        out << "{\"id\": ";
        writeJsonString(out, dish.id);
        out << ", \"restaurant\": " << dish.restaurant << ", \"keys\": [";
        for (size_t i = 0; i < dish.keys.size(); ++i) {
            if (i) out << ", ";
            writeJsonString(out, dish.keys[i]);
        }
        out << "]}\n";
    }
    // A failed write stays in the stream's state, so one test covers the whole dump.
    return out ? 0 : 1;
}

} // namespace qf
