#pragma once

#include "engine/anim/ParticleRange.h"
#include "engine/base/Random.h"
#include "engine/render/Drawable.h"

/// Where particles are born and which way they set off, in the object's own space with y up. `Cone` leaves a
/// line of length 2 × `radius` along x, upward at the middle and leaning out by up to `angle` degrees at the ends;
/// `Circle` leaves a disc of `radius` in the x-y plane outward, over `arc` degrees anticlockwise from the x axis;
/// `Sphere` leaves a ball of `radius` outward; `Box` leaves a box of `boxSize` upward; `Edge` leaves the line of
/// the cone straight upward.
NAMED_ENUM(ParticleShape, Cone, Circle, Sphere, Box, Edge);

/// Local particles move with the object; world particles stay where they were born.
NAMED_ENUM(SimulationSpace, Local, World);

/// What happens to the object once a run is over and its last particle has died.
NAMED_ENUM(ParticleStopAction, None, Disable, Destroy);

/// `count` particles at `time` seconds into each run, `cycles` times `interval` seconds apart.
struct ParticleBurst {
    float time = 0;
    ParticleRange count{10};
    int cycles = 1;
    float interval = 0.01f;
    FIELDS(time, count, cycles, interval)
};

/// Emits and draws particles, as data: every setting is a field. A run lasts `duration` seconds and, when looping,
/// starts again. Particles are quads of their sprite (or of plain colour) that face the camera, drawn in world space
/// and built again every frame that has any; the buffers keep their size, so a steady system allocates nothing.
///
/// Chance comes from a generator of its own, seeded from `randomSeed` (or, when that is 0, from the order in which
/// systems wake), so that effects never change the game's chance.
class ParticleSystem : public Drawable {
public:
    // A run.
    float duration = 5;
    bool looping = true;

    /// A looping system starts as though it had already run for a whole run.
    bool prewarm = false;
    float startDelay = 0;
    bool playOnAwake = true;
    int maxParticles = 1000;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    ParticleStopAction stopAction = ParticleStopAction::None;
    int randomSeed = 0;

    // Each particle at birth. Speeds in units a second, sizes in units, rotations in degrees anticlockwise.
    ParticleRange startLifetime{5};
    ParticleRange startSpeed{5};
    ParticleRange startSize{1};
    ParticleRange startRotation{0};
    ParticleColorRange startColor;

    /// Times 9.81 units a second each second, downward.
    float gravityModifier = 0;

    // Emission.
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Cone;
    float radius = 1;
    float angle = 25;
    float arc = 360;
    Vec3 boxSize{1, 1, 1};

    // Over each particle's life.
    std::vector<GradientKey> colorOverLifetime;
    std::vector<CurveKey> sizeOverLifetime;

    /// Added to each particle's own velocity, in units a second.
    Vec3 velocityOverLifetime{0};

    // The sprite's frames: a sheet of columns by rows, played left to right and top down `sheetCycles` times a life.
    std::shared_ptr<Sprite> sprite;
    int sheetColumns = 1;
    int sheetRows = 1;
    float sheetCycles = 1;

    int sortingOrder = 0;

    COMPONENT_FIELDS(Drawable, duration, looping, prewarm, startDelay, playOnAwake, maxParticles, simulationSpace,
                     stopAction, randomSeed, startLifetime, startSpeed, startSize, startRotation, startColor,
                     gravityModifier, rateOverTime, bursts, shape, radius, angle, arc, boxSize, colorOverLifetime,
                     sizeOverLifetime, velocityOverLifetime, sprite, sheetColumns, sheetRows, sheetCycles, sortingOrder)

    /// Starts a run from its beginning, unless one is under way; with `withChildren`, also the systems below.
    void Play(bool withChildren = true);

    /// Stops emitting; the particles live out their lives unless `clear` removes them.
    void Stop(bool withChildren = true, bool clear = false);

    /// Removes every particle.
    void Clear(bool withChildren = true);

    /// Between `Play` and the end of the run (for a run that does not loop, until its last particle has died), or
    /// `Stop`.
    bool IsPlaying() const { return isPlaying; }

    /// Playing, or with particles left.
    bool IsAlive() const { return isPlaying || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    struct Particle {
        /// In the simulation space.
        Vec3 position{0};
        Vec3 velocity{0};
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float rotation = 0;
        Color color;
    };

    /// The living particles, oldest first until some die.
    const std::vector<Particle>& Particles() const { return particles; }

    /// Moves the system on; the frame does this with the frame's time.
    void Simulate(float seconds);

    int SortingOrder() const override { return sortingOrder; }
    const Texture* MainTexture() const override { return sprite ? sprite->texture.get() : nullptr; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void BuildMesh(Mesh& mesh) override;

private:
    void Emit(int count);
    void Spawn(Particle& particle);
    void Emission(float from, float to);
    void Age(float seconds);
    void EndRun();
    template <class Visit>
    void ForEachSystem(bool withChildren, Visit visit);

    RandomGenerator random{0};
    std::vector<Particle> particles;
    float delayLeft = 0;
    float runTime = 0;
    float emissionDebt = 0;
    bool isPlaying = false;
    bool isEmitting = false;
    bool isRunStart = false;

    /// Stopped with particles left: the stop action follows the last one.
    bool isWindingDown = false;
};
