#pragma once

#include "engine/base/Json.h"

#include <string>

/// The configuration tables that the game downloads by name. Each is a JSON file of rows, `<name>.json`, read
/// afresh for every request so that a designer's edit shows at the next download.
class ServerTables {
public:
    explicit ServerTables(std::string folder) : folder(std::move(folder)) {}

    /// The reply to a table request: {"status":200,"message":"","data":{"<name>":[rows]}}. Throws `Refusal`
    /// for a name that is not a table (404) and for a file that cannot be read or is not a list of objects (500).
    Json Reply(std::string_view name) const;

    /// The table's rows, checked as above.
    Json Rows(std::string_view name) const;

private:
    std::string folder;
};
