// The app's one source of random numbers. Tests seed it.
#pragma once

#include <QtGlobal>

namespace Random {

void Seed(quint32 seed);
// From `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max);
double Range(double min, double max);

} // namespace Random
