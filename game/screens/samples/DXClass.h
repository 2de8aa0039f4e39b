#pragma once

/// A class with nothing in it.
class DXClass {};
