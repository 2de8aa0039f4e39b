/*
 * Tests an eCPM against a parsed condition and prints the condition as text. `type` decides which
 * fields count: `values` for a list, `range` for the two ranges, `baseValue` for the comparisons.
 */
#include "game/bridge/EcpmValue.h"

#include "engine/base/Format.h"

#include <algorithm>

bool EcpmValue::IsMatch(double ecpm) const {
    // Widening keeps the single-precision rounding: a bound of 0.1 becomes about 0.1000000015, so
    // an eCPM of 0.1 does not reach ")0.1". List values are doubles and do match 0.1.
    const double x = range.x, y = range.y, bound = baseValue;
    switch (type) {
    case EcpmType::Mult:
        return std::ranges::find(values, ecpm) != values.end();
    case EcpmType::Range:
        return x <= ecpm && ecpm < y;
    case EcpmType::RangeContain:
        return x <= ecpm && ecpm <= y;
    case EcpmType::Less:
        return ecpm < bound;
    case EcpmType::Greater:
        return ecpm > bound;
    case EcpmType::LessEqual:
        return ecpm <= bound;
    case EcpmType::GreaterEqual:
        return ecpm >= bound;
    }
    return false;
}

std::string EcpmValue::ToString() const {
    std::string listed;
    for (const double value : values)
        listed += ToText(value) + ",";
    const std::string bounds = Format("({0}, {1})", range.x, range.y);
    return Format("EcpmType : {0}, range :{1}, baseValue :{2} values :[{3}]", EnumName(type), bounds, baseValue,
                  listed);
}
