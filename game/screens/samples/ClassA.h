#pragma once

#include <string>

/// A named value, kept by the guide sample.
class ClassA {
public:
    ClassA(std::string name, int value) : name(std::move(name)), value(value) {}

    std::string name;
    int value;
};
