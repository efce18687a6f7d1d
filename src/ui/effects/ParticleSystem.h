// A burst of particles made of plain items, which every renderer draws. Each showing throws `count` copies of
// `delegate` out of the system's area: they fly, fall and fade, each for a lifetime of its own, and the system says
// when the last one has gone. A delegate with an `index` property learns its number, to vary its look.
//
//     ParticleSystem { count: 12; lifetime: 1.4; speed: 300; gravity: 600; delegate: Component { Box { ... } } }
#pragma once

#include "platform/SceneObject.h"

class ParticleSystem : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    // One particle. Its copies are made at the first burst and kept.
    ZOR_FIELD(QQmlComponent*, delegate)
    ZOR_FIELD(int, count, 10)
    // In seconds: a particle lives from (1 - lifetimeSpread) to 1 times this.
    ZOR_FIELD(double, lifetime, 1)
    ZOR_FIELD(double, lifetimeSpread, 0.3)
    // In layout units a second: a particle starts at (1 - speedSpread) to 1 times this, in a direction at most
    // `angleSpread` degrees either side of `angle` (anticlockwise from the right, so 90 is up).
    ZOR_FIELD(double, speed, 200)
    ZOR_FIELD(double, speedSpread, 0.5)
    ZOR_FIELD(double, angle, 90)
    ZOR_FIELD(double, angleSpread, 180)
    // In layout units a second per second, pulling down.
    ZOR_FIELD(double, gravity, 0)
    // The most degrees a second that a particle turns, either way.
    ZOR_FIELD(double, spin, 0)
    // A burst each time the system is shown; otherwise only through Play().
    ZOR_FIELD(bool, playOnEnable, true)

public:
    // Throws a new burst; what was still flying of the last one is gone.
    Q_INVOKABLE void Play();
    Q_INVOKABLE void Stop();
    // The particles of the last burst still on screen.
    int LiveParticles() const;
    bool IsAlive() const { return LiveParticles() > 0; }

Q_SIGNALS:
    // The last particle of a burst has gone. Not said of a burst that was stopped.
    void finished();

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    struct Particle
    {
        QPointer<QQuickItem> item;
        // From the system's centre, y up, in layout units and seconds.
        QPointF start{};
        QPointF velocity{};
        double life = 0;
        double turn = 0;
    };

    void MakeParticles();
    // Puts every particle where it is `time` seconds into the burst.
    void Draw(double time);

    std::vector<Particle> _particles;
    Task _burst;
    int _bursts = 0;
};
