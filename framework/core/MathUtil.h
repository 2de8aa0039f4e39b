#pragma once

/// The framework's holder of arithmetic helpers; the engine's maths serves everything, so it holds none.
class MathUtil {};
