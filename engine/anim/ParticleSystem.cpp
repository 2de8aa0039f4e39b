/*
 * Runs a particle effect from birth to quad. Each frame Update hands the frame's time to Simulate,
 * which ages the living particles, then emits what falls due in the run, and ends the run once
 * emission is over and no particle is left; BuildMesh turns the living ones into quads. Play and
 * Stop mostly set flags and timers that Simulate acts on later. All chance comes from one
 * generator, so the order of draws decides what a seed looks like.
 */
#include "engine/anim/ParticleSystem.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>
#include <numbers>

REGISTER_COMPONENT(ParticleSystem);

namespace {

constexpr float radiansPerDegree = std::numbers::pi_v<float> / 180;
constexpr float gravity = 9.81f;

/// A run shorter than this is taken as this long, so that a looping system cannot spin.
constexpr float shortestRun = 0.05f;

/// The steps in which a prewarm runs a whole run ahead.
constexpr float prewarmStep = 1.0f / 30;

/// Seeds the systems that give none, in the order in which they wake.
uint64_t wakeCount = 0;

/// The rectangle of one frame of a sheet inside the sprite's region.
Rect SheetFrame(const Rect& region, int columns, int rows, int frame) {
    // Frames count from the top, while the region's y grows upward. With 4 columns and 2 rows,
    // frame 5 is column 1 in the lower row, so its y is the region's own.
    const float width = region.width / static_cast<float>(columns);
    const float height = region.height / static_cast<float>(rows);
    const int column = frame % columns;
    const int rowFromTop = frame / columns;
    return {region.x + width * static_cast<float>(column),
            region.y + region.height - height * static_cast<float>(rowFromTop + 1), width, height};
}

} // namespace

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        if (system.isPlaying)
            return;
        system.isPlaying = true;
        system.isEmitting = true;
        system.isRunStart = true;
        system.isWindingDown = false;
        system.runTime = 0;
        system.emissionDebt = 0;
        system.delayLeft = std::max(system.startDelay, 0.0f);
        if (system.prewarm && system.looping) {
            // The prewarm replaces the start delay, which would otherwise use up some of its
            // steps. A duration of 5 takes about 150 of them.
            system.delayLeft = 0;
            for (float done = 0; done < system.duration; done += prewarmStep)
                system.Simulate(prewarmStep);
        }
        system.SetDirty();
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForEachSystem(withChildren, [clear](ParticleSystem& system) {
        // A second Stop finds isPlaying already false and must not lose the mark. The stop action
        // waits until Simulate sees that no particles are left, even when they are cleared here.
        system.isWindingDown = system.isPlaying || system.isWindingDown;
        system.isEmitting = false;
        system.isPlaying = false;
        if (clear)
            system.particles.clear();
        system.SetDirty();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        system.particles.clear();
        system.SetDirty();
    });
}

void ParticleSystem::Simulate(float seconds) {
    Age(seconds);
    float left = seconds;
    if (isEmitting && delayLeft > 0) {
        delayLeft -= left;
        left = std::max(-delayLeft, 0.0f);
        delayLeft = std::max(delayLeft, 0.0f);
    }
    const float length = std::max(duration, shortestRun);
    // One step may cross the end of a run: with a length of 1, runTime at 0.75 and 0.5 left, the
    // first pass emits up to 1 and the second up to 0.25 of the next run. A run's first pass is
    // let in even with no time left, so its bursts at time 0 are not put off.
    while (isEmitting && delayLeft <= 0 && (left > 0 || isRunStart)) {
        const float step = std::min(left, length - runTime);
        // Emission leaves out its lower bound, so a run's first pass starts from -1 to take in
        // bursts at time 0.
        Emission(isRunStart ? -1 : runTime, runTime + step);
        isRunStart = false;
        runTime += step;
        left -= step;
        if (runTime < length)
            break;
        runTime = looping ? 0 : length;
        isRunStart = looping;
        isEmitting = looping;
    }
    if ((isPlaying || isWindingDown) && !isEmitting && particles.empty())
        EndRun();
}

void ParticleSystem::Awake() {
    random = RandomGenerator(randomSeed != 0 ? static_cast<uint64_t>(randomSeed) : ++wakeCount);
    // The buffer grows as particles are born and keeps its size, so that most systems, which never come near
    // their cap, hold only what they use.
    maxParticles = std::max(maxParticles, 0);
    // KeysAround needs sorted keys. A stable sort keeps keys of equal time as written, so two of
    // them make a sudden change from the first to the second.
    std::ranges::stable_sort(colorOverLifetime, {}, &GradientKey::time);
    std::ranges::stable_sort(sizeOverLifetime, {}, &CurveKey::time);
    sheetColumns = std::max(sheetColumns, 1);
    sheetRows = std::max(sheetRows, 1);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake)
        Play(false);
}

void ParticleSystem::OnDisable() {
    Stop(false, true);
    // Stop has marked a playing system as winding down; without this, the stop action could still
    // follow after the system was disabled.
    isWindingDown = false;
}

void ParticleSystem::Update() {
    // The frame in which the last particle dies needs a rebuild too, or its quad would stay in the
    // mesh.
    const bool hadParticles = !particles.empty();
    Simulate(Time::Get().DeltaTime());
    if (hadParticles || !particles.empty())
        SetDirty();
}

void ParticleSystem::Emit(int count) {
    // Births beyond the cap are dropped, not put off. The cast needs a cap of at least 0, which
    // Awake sees to.
    for (int index = 0; index < count && particles.size() < static_cast<size_t>(maxParticles); ++index)
        Spawn(particles.emplace_back());
}

void ParticleSystem::Spawn(Particle& particle) {
    Vec3 place{0};
    Vec3 heading{0, 1, 0};
    switch (shape) {
    case ParticleShape::Cone:
    case ParticleShape::Edge: {
        const float across = random.Range(-1.0f, 1.0f);
        place = {across * radius, 0, 0};
        if (shape == ParticleShape::Cone)
            heading = {std::sin(across * angle * radiansPerDegree), std::cos(across * angle * radiansPerDegree), 0};
        break;
    }
    case ParticleShape::Circle: {
        const float turn = random.Range(0.0f, arc) * radiansPerDegree;
        heading = {std::cos(turn), std::sin(turn), 0};
        // The square root spreads births evenly over the disc: a quarter of the area lies within
        // half the radius, and a draw of 0.25 gives just that half.
        place = heading * radius * std::sqrt(random.Range(0.0f, 1.0f));
        break;
    }
    case ParticleShape::Sphere: {
        const float z = random.Range(-1.0f, 1.0f);
        const float turn = random.Range(0.0f, 2 * std::numbers::pi_v<float>);
        const float across = std::sqrt(1 - z * z);
        heading = {across * std::cos(turn), across * std::sin(turn), z};
        place = heading * radius * std::cbrt(random.Range(0.0f, 1.0f));
        break;
    }
    case ParticleShape::Box:
        place = boxSize * Vec3(random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f));
        break;
    }
    particle.position = place;
    particle.velocity = heading * startSpeed.Draw(random);
    if (simulationSpace == SimulationSpace::World) {
        const Mat4& toWorld = GetTransform().LocalToWorld();
        particle.position = toWorld * Vec4(place, 1);
        particle.velocity = glm::mat3(toWorld) * particle.velocity;
    }
    particle.age = 0;
    particle.lifetime = std::max(startLifetime.Draw(random), 1e-3f);
    particle.size = startSize.Draw(random);
    particle.rotation = startRotation.Draw(random);
    particle.color = startColor.Draw(random);
}

/// Emits what falls due after `from` and up to `to` seconds into the run.
void ParticleSystem::Emission(float from, float to) {
    // The fraction is carried over: at a rate of 10, two steps of 0.25 emit 2 and then 3. The
    // inner clamp keeps the -1 of a first pass from counting as a second of emission.
    emissionDebt += rateOverTime * std::max(to - std::max(from, 0.0f), 0.0f);
    const auto due = static_cast<int>(emissionDebt);
    emissionDebt -= static_cast<float>(due);
    Emit(due);
    for (const ParticleBurst& burst : bursts) {
        for (int cycle = 0; cycle < std::max(burst.cycles, 1); ++cycle) {
            const float at = burst.time + static_cast<float>(cycle) * burst.interval;
            // Open below and closed above, so a burst on the border between two steps fires in
            // only one of them.
            if (at > from && at <= to)
                Emit(static_cast<int>(std::lround(burst.count.Draw(random))));
        }
    }
}

void ParticleSystem::Age(float seconds) {
    Vec3 pull{0, -gravity * gravityModifier, 0};
    Vec3 drift = velocityOverLifetime;
    if (simulationSpace == SimulationSpace::World) {
        const glm::mat3 toWorld(GetTransform().LocalToWorld());
        pull = toWorld * pull;
        drift = toWorld * drift;
    }
    for (size_t index = 0; index < particles.size();) {
        Particle& particle = particles[index];
        particle.age += seconds;
        if (particle.age >= particle.lifetime) {
            // Order among particles does not matter, so the last one takes the place.
            particle = particles.back();
            particles.pop_back();
            // The index stays, because the particle moved here has not been aged in this step.
            continue;
        }
        // The drift moves the particle but is kept out of its velocity, where it would add up step
        // after step.
        particle.velocity += pull * seconds;
        particle.position += (particle.velocity + drift) * seconds;
        ++index;
    }
}

void ParticleSystem::EndRun() {
    isPlaying = false;
    isWindingDown = false;
    if (stopAction == ParticleStopAction::Disable)
        Object().SetActive(false);
    else if (stopAction == ParticleStopAction::Destroy)
        Object().Destroy();
}

void ParticleSystem::BuildMesh(Mesh& mesh) {
    const Transform& transform = GetTransform();
    const Mat4& toWorld = transform.LocalToWorld();
    const bool isLocal = simulationSpace == SimulationSpace::Local;
    const Vec3 scale = transform.WorldScale();
    const Rect region = sprite ? sprite->uv : Rect{0, 0, 1, 1};
    const int frames = sheetColumns * sheetRows;
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        const float half = particle.size * Evaluate(sizeOverLifetime, life) / 2;
        const Color32 tint = Color32::From(color * particle.color * Evaluate(colorOverLifetime, life));
        const float cosine = std::cos(particle.rotation * radiansPerDegree) * half;
        const float sine = std::sin(particle.rotation * radiansPerDegree) * half;
        // Age removes particles at the end of their life, so life stays below 1. With 8 frames and
        // 2 cycles, 0.75 gives 12, which wraps to frame 4.
        const int frame = static_cast<int>(life * sheetCycles * static_cast<float>(frames)) % frames;
        const Rect uv = frames > 1 ? SheetFrame(region, sheetColumns, sheetRows, frame) : region;
        // A local particle's corners go through the object's whole matrix and turn with it; a
        // world particle is already placed, so its corners take only the object's scale.
        const auto corner = [&](float x, float y, Vec2 local) {
            const Vec3 offset(x * cosine - y * sine, x * sine + y * cosine, 0);
            const Vec3 world =
                isLocal ? Vec3(toWorld * Vec4(particle.position + offset, 1)) : particle.position + offset * scale;
            return Vertex{world, uv.Min() + uv.Size() * local, tint, local};
        };
        mesh.AddQuad({corner(-1, -1, {0, 0}), corner(-1, 1, {0, 1}), corner(1, 1, {1, 1}), corner(1, -1, {1, 0})});
    }
}

template <class Visit>
void ParticleSystem::ForEachSystem(bool withChildren, Visit visit) {
    if (!withChildren) {
        visit(*this);
        return;
    }
    for (const Ref<ParticleSystem>& system : Object().GetComponentsInChildren<ParticleSystem>())
        if (system)
            visit(*system);
}
