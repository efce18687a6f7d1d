/*
 * Serves all draws from one generator, seeded from the system on first use; Seed restarts its
 * sequence.
 */
#include "platform/Random.h"

#include <QRandomGenerator>

namespace {

QRandomGenerator& Generator()
{
    static QRandomGenerator generator = QRandomGenerator::securelySeeded();
    return generator;
}

} // namespace

void Random::Seed(quint32 seed)
{
    Generator().seed(seed);
}

int Random::Range(int min, int max)
{
    // An empty range uses up no number: Range(3, 3) is 3.
    return max > min ? Generator().bounded(min, max) : min;
}

double Random::Range(double min, double max)
{
    return min + Generator().generateDouble() * (max - min);
}
