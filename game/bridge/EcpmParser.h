#pragma once

#include "game/bridge/EcpmValue.h"

#include <string_view>
#include <vector>

/// Reads the eCPM conditions that table rows carry, the same in every locale:
///
/// | text       | matches            |
/// |------------|--------------------|
/// | `1,2,3`    | exactly one of them |
/// | `10~20`    | 10 <= eCPM < 20    |
/// | `10-20`    | 10 <= eCPM <= 20   |
/// | `>5`, `5>` | eCPM > 5           |
/// | `<5`, `5<` | eCPM < 5           |
/// | `(5`       | eCPM <= 5          |
/// | `)5`       | eCPM >= 5          |
///
/// The first sign in the order of the table decides the form, so a list wins over every other sign and no
/// number can be negative. Anything else matches nothing. A malformed condition is logged as an error and keeps
/// what it read before the fault; parsing never throws.
class EcpmParser {
public:
    static EcpmValue Parse(std::string_view text);

    /// The numbers up to the first piece that is not one.
    static std::vector<double> MultConvert(const std::vector<std::string_view>& pieces);

    /// Two bounds around the separator.
    static EcpmValue RangeMode(std::string_view text, std::string_view separator, EcpmType type);

    /// One bound, on either side of the operator.
    static EcpmValue CompareMode(std::string_view text, std::string_view op, EcpmType type);
};
