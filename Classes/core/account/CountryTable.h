#pragma once

#include "base/Geometry.h"
#include "base/Value.h"

/// The countries of "Config/country.plist". A country is a dictionary of the texts "flagUrl", "name"
/// and "code" (the dialling code, without "+").
class CountryTable {
public:
    /// Every country under its number in decimal, in the order in which they are listed.
    static engine::Value load();
    /// For an unknown number the null value, which reads as no flag, no name and no code.
    static engine::Value find(int number);

    /// Makes the country's flag, at `size`, the only child of `holder`.
    static void showFlag(engine::Node& holder, const engine::Value& country, engine::Size size);
};
