/*
 * Throws bursts of items along paths computed from the elapsed time alone, with no state carried
 * from frame to frame. Play hides the old burst, makes the items if their number is wrong, and
 * gives each one its start, velocity, life and turn. One tween then calls Draw with the seconds
 * gone by until the longest life is over.
 */
#include "ui/effects/ParticleSystem.h"

#include <numbers>

namespace {

// The last part of a particle's life, in which it fades out.
constexpr double FadeShare = 0.4;
// A particle grows from this share of its size in its first moment.
constexpr double BirthScale = 0.4;
constexpr double BirthTime = 0.15;

// A number from 0 to 1 that looks random and is the same for the same arguments, so that a burst draws nothing from
// the random numbers that the games share.
double Scatter(int burst, int index, int salt)
{
    const double wave = std::sin((burst * 7919.0 + index * 104.729 + salt * 13.37 + 1) * 12.9898) * 43758.5453;
    return wave - std::floor(wave);
}

} // namespace

void ParticleSystem::OnEnable()
{
    if (playOnEnable)
        Play();
}

void ParticleSystem::MakeParticles()
{
    // The items are reused from burst to burst while their number matches the count; a negative
    // count is taken as 0.
    if (!delegate || std::ssize(_particles) == std::max(count, 0))
        return;
    for (const Particle& particle : _particles)
        DestroyItem(particle.item);
    _particles.clear();
    for (int index = 0; index < count; ++index) {
        QQuickItem* item = InstantiateItem(delegate, this);
        // The list stays short after a failure, so the next Play destroys what there is and tries
        // again.
        if (!item)
            return;
        item->setVisible(false);
        if (item->property("index").isValid())
            item->setProperty("index", index);
        _particles.push_back({.item = item});
    }
}

void ParticleSystem::Play()
{
    Stop();
    MakeParticles();
    if (_particles.empty())
        return;
    // The burst number feeds Scatter, so each burst gets a different pattern from the last.
    ++_bursts;
    double longest = 0;
    for (int index = 0; index < std::ssize(_particles); ++index) {
        Particle& particle = _particles[index];
        const auto scatter = [this, index](int salt) { return Scatter(_bursts, index, salt); };
        particle.start = {(scatter(0) - 0.5) * width(), (scatter(1) - 0.5) * height()};
        // With angle 90 and angleSpread 30, a scatter of 0 gives 60 degrees, 0.5 gives 90, and
        // values near 1 approach 120.
        const double direction = (angle + angleSpread * (2 * scatter(2) - 1)) * std::numbers::pi / 180;
        const double pace = speed * (1 - speedSpread * scatter(3));
        particle.velocity = {pace * std::cos(direction), pace * std::sin(direction)};
        particle.life = lifetime * (1 - lifetimeSpread * scatter(4));
        particle.turn = spin * (2 * scatter(5) - 1);
        longest = std::max(longest, particle.life);
    }
    Draw(0);
    // The value runs from 0 to the longest life in as many seconds, and linearly, so it is the
    // elapsed time itself. Another easing would distort the flight.
    _burst = Scope::Play(Value(0, longest, longest, [this](double time) { Draw(time); }).Ease(QEasingCurve::Linear))
                 .OnComplete([this, longest] {
                     // No life exceeds the longest, so this hides the last items before listeners
                     // hear that the burst is over.
                     Draw(longest);
                     Q_EMIT finished();
                 });
}

void ParticleSystem::Stop()
{
    _burst.Stop();
    for (const Particle& particle : _particles) {
        if (particle.item)
            particle.item->setVisible(false);
    }
}

int ParticleSystem::LiveParticles() const
{
    return int(std::ranges::count_if(
        _particles, [](const Particle& particle) { return particle.item && particle.item->isVisible(); }));
}

void ParticleSystem::Draw(double time)
{
    for (const Particle& particle : _particles) {
        QQuickItem* item = particle.item;
        if (!item)
            continue;
        const bool alive = time < particle.life;
        item->setVisible(alive);
        if (!alive)
            continue;
        // Gravity 600 has pulled a particle down by 600 * 0.25 / 2 = 75 units after half a second.
        const QPointF place = particle.start + particle.velocity * time - QPointF(0, gravity * time * time / 2);
        // The item's centre goes to the place. Items count y downwards, so the upward y is
        // subtracted.
        item->setPosition({width() / 2 + place.x() - item->width() / 2, height() / 2 - place.y() - item->height() / 2});
        item->setRotation(-particle.turn * time);
        item->setScale(BirthScale + (1 - BirthScale) * std::min(1.0, time / BirthTime));
        // With a life of 1 the particle is opaque until 0.6 and half faded at 0.8. A life of 0
        // never gets here, as it is not alive even at time 0.
        item->setOpacity(std::min(1.0, (particle.life - time) / (FadeShare * particle.life)));
    }
}
