#pragma once

#include "engine/base/Math.h"
#include "engine/base/NamedEnum.h"

#include <string>
#include <vector>

NAMED_ENUM(EcpmType, Mult = 0, Range = 1, RangeContain = 2, Less = 3, Greater = 4, LessEqual = 5, GreaterEqual = 6);

/// A parsed condition on the player's eCPM. The bounds are single precision, as the tables that carry conditions
/// have always been read, and widen to double when compared.
class EcpmValue {
public:
    EcpmType type = EcpmType::Mult;

    /// The values of a list, any one of which matches exactly.
    std::vector<double> values;

    /// The lower (x) and upper (y) bound of a range.
    Vec2 range{0, 0};

    /// The bound of a comparison.
    float baseValue = 0;

    bool IsMatch(double ecpm) const;

    /// "EcpmType : Range, range :(10, 20), baseValue :0 values :[]".
    std::string ToString() const;
};
