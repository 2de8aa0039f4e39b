// Turns a short score into a WAV file, so that the game's sounds and music are made at build time from text.
//
// A score has one statement a line; a '#' at the start of a word begins a comment (C#5 is a pitch).
//   tempo 132                      beats (quarter notes) a minute
//   voice lead square 0.35 0.01 0.12 0.6 0.1
//                                  a voice: name, wave (sine, square, triangle, saw, noise), volume,
//                                  attack, decay, sustain level, release (seconds)
//   lead: C5/8 E5/8 G5/4 r/4 C5+E5+G5/2 G4>C6/8
//                                  the voice's notes in order: pitch/length, r for a rest, + for a chord,
//                                  > for a glide from one pitch to another; lengths are fractions of a whole note
//                                  and may be dotted (C5/4.)
//   repeat 2                       plays the whole score that many times

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Samples a second, in a single channel; a time in seconds times this gives an index into the mix.
constexpr int sampleRate = 22050;

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// Attack, decay and release are in seconds, sustain is a share of the full level. Each note is
// kept as text with its place in the score behind an '@', and is parsed only when Render plays it.
struct Voice {
    Wave wave = Wave::Sine;
    double volume = 0.3, attack = 0.01, decay = 0.1, sustain = 0.7, release = 0.05;
    std::vector<std::string> notes;
};

// The map finds a voice by name but sorts by it; `order` keeps the order of declaration, in which
// the voices are mixed.
struct Score {
    double tempo = 120;
    int repeat = 1;
    std::map<std::string, Voice> voices;
    std::vector<std::string> order;
};

[[noreturn]] void Fail(const std::string& place, const std::string& message) {
    throw std::runtime_error(place + ": " + message);
}

Wave ParseWave(const std::string& name, const std::string& place) {
    static const std::map<std::string, Wave> waves{{"sine", Wave::Sine},
                                                   {"square", Wave::Square},
                                                   {"triangle", Wave::Triangle},
                                                   {"saw", Wave::Saw},
                                                   {"noise", Wave::Noise}};
    const auto found = waves.find(name);
    if (found == waves.end())
        Fail(place, "unknown wave \"" + name + "\"");
    return found->second;
}

// Reads the statements but leaves the notes as text, so a misspelt pitch is reported later, by
// Render. A voice has to be declared above its first line of notes.
Score ReadScore(const std::string& path) {
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error(path + ": cannot be read");
    Score score;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string place = path + ":" + std::to_string(number);
        // Only a '#' at the line's start or after a space cuts the line, so "C#5/8 # rise" keeps
        // its C#5/8. Without a comment, find gives npos and substr keeps the whole line.
        const size_t comment = line.starts_with('#') ? 0 : line.find(" #");
        line = line.substr(0, comment);
        std::istringstream words(line);
        std::string head;
        if (!(words >> head))
            continue;
        if (head == "tempo" && !(words >> score.tempo))
            Fail(place, "tempo needs a number");
        if (head == "repeat" && !(words >> score.repeat))
            Fail(place, "repeat needs a number");
        if (head == "voice") {
            std::string name, wave;
            Voice voice;
            if (!(words >> name >> wave >> voice.volume >> voice.attack >> voice.decay >> voice.sustain >>
                  voice.release))
                Fail(place, "voice needs a name, a wave and five numbers");
            voice.wave = ParseWave(wave, place);
            score.voices[name] = voice;
            score.order.push_back(name);
        } else if (head.ends_with(':')) {
            // Takes the colon off the name. Further lines for the same voice add to its notes.
            const auto voice = score.voices.find(head.substr(0, head.size() - 1));
            if (voice == score.voices.end())
                Fail(place, "no voice \"" + head + "\" has been declared");
            for (std::string note; words >> note;)
                voice->second.notes.push_back(note.append("@").append(place));
        } else if (head != "tempo" && head != "repeat") {
            Fail(place, "unknown statement \"" + head + "\"");
        }
    }
    return score;
}

/// The frequency of a pitch such as "C#5" or "Bb3"; 0 for a rest.
double Frequency(const std::string& pitch, const std::string& place) {
    if (pitch == "r")
        return 0;
    // Semitones from the A of the same octave; octaves change at C, which is why C to G are
    // negative.
    static const std::map<char, int> steps{{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4}, {'G', -2}, {'A', 0}, {'B', 2}};
    if (pitch.size() < 2 || !steps.contains(pitch[0]))
        Fail(place, "cannot read the pitch \"" + pitch + "\"");
    int semitone = steps.at(pitch[0]);
    size_t at = 1;
    // Steps past the sign only if there is one, so that `at` points to the octave. "C#5" gives -9
    // + 1 = -8, then -8 + 12 = 4 semitones above A4, about 554.4 Hz.
    if (pitch[at] == '#' || pitch[at] == 'b')
        semitone += pitch[at++] == '#' ? 1 : -1;
    const int octave = std::stoi(pitch.substr(at));
    return 440.0 * std::pow(2.0, (semitone + 12 * (octave - 4)) / 12.0);
}

// The phase counts whole cycles, and only its fraction shapes the wave. Noise ignores the phase
// and moves on the caller's number instead, once a sample.
double Oscillate(Wave wave, double phase, uint32_t& noise) {
    const double fraction = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine:
        return std::sin(2 * std::numbers::pi * fraction);
    case Wave::Square:
        // The square stays at 0.8 either way, below the peaks of the other waves.
        return fraction < 0.5 ? 0.8 : -0.8;
    case Wave::Triangle:
        return 4 * std::abs(fraction - 0.5) - 1;
    case Wave::Saw:
        return 2 * fraction - 1;
    case Wave::Noise:
        noise = noise * 1664525u + 1013904223u;
        // The upper 24 bits, divided by 2^23 and less 1, give a value from -1 to just under 1.
        return static_cast<double>(noise >> 8) / (1 << 23) - 1;
    }
    return 0;
}

// The level at `time` seconds into a note. With attack 0.01, decay 0.12 and sustain 0.6, the level
// at 0.07 s is 1 - 0.4 * 0.06 / 0.12 = 0.8. A zero attack or decay is never divided by, as its
// branch cannot be taken.
double Envelope(const Voice& voice, double time, double length) {
    double level = time < voice.attack                 ? time / voice.attack
                   : time < voice.attack + voice.decay ? 1 - (1 - voice.sustain) * (time - voice.attack) / voice.decay
                                                       : voice.sustain;
    // Scales the curve instead of replacing it, so a note shorter than its attack fades from the
    // level it had reached, without a click.
    if (time > length)
        level *= std::max(0.0, 1 - (time - length) / voice.release);
    return level;
}

/// Adds one note, which may be a chord or a glide, at `start` seconds; gives its length.
double Render(const Voice& voice, const std::string& written, double start, double wholeNote,
              std::vector<double>& mix) {
    // Splits at the first '@', so a path that holds one itself stays whole.
    const std::string note = written.substr(0, written.find('@'));
    const std::string place = written.substr(written.find('@') + 1);
    const size_t slash = note.find('/');
    if (slash == std::string::npos)
        Fail(place, "the note \"" + note + "\" has no length");
    std::string lengthText = note.substr(slash + 1);
    const bool isDotted = lengthText.ends_with('.');
    if (isDotted)
        lengthText.pop_back();
    // With a whole note of 2 s, "C5/4." lasts 2 / 4 * 1.5 = 0.75 s.
    const double length = wholeNote / std::stod(lengthText) * (isDotted ? 1.5 : 1);

    // One pair of start and end frequencies for each pitch of the chord; a plain pitch has the
    // same value twice.
    std::vector<std::pair<double, double>> glides;
    std::istringstream chord(note.substr(0, slash));
    for (std::string pitch; std::getline(chord, pitch, '+');) {
        const size_t arrow = pitch.find('>');
        const double from = Frequency(pitch.substr(0, arrow), place);
        glides.emplace_back(from, arrow == std::string::npos ? from : Frequency(pitch.substr(arrow + 1), place));
    }
    // Begins from the same number in each note, so the same score gives the same noise every time.
    uint32_t noise = 12345;
    for (const auto& [from, to] : glides) {
        // A rest adds no samples, but its length is still returned, so the next note starts after
        // it.
        if (from == 0)
            continue;
        double phase = 0;
        const auto first = static_cast<size_t>(start * sampleRate);
        // The release runs past the note's length and under the next note, which is why samples
        // are added to the mix and not assigned.
        const auto count = static_cast<size_t>((length + voice.release) * sampleRate);
        if (mix.size() < first + count)
            mix.resize(first + count);
        for (size_t index = 0; index < count; ++index) {
            const double time = static_cast<double>(index) / sampleRate;
            // The phase is summed sample by sample so that the wave stays unbroken while a glide
            // changes the frequency. The glide arrives at the end of the note's length, and the
            // release holds that pitch.
            phase += (from + (to - from) * std::min(1.0, time / length)) / sampleRate;
            // Divided by the number of pitches, so that a chord is not louder than a single note.
            mix[first + index] +=
                voice.volume * Envelope(voice, time, length) * Oscillate(voice.wave, phase, noise) / glides.size();
        }
    }
    return length;
}

void WriteWav(const std::string& path, const std::vector<double>& mix) {
    std::ofstream out(path, std::ios::binary);
    // Writes the lowest byte first, as WAV requires: 22050 in four bytes is 22 56 00 00 in
    // hexadecimal.
    const auto put = [&](uint32_t value, int bytes) {
        for (int index = 0; index < bytes; ++index)
            out.put(static_cast<char>(value >> (8 * index) & 0xff));
    };
    const auto dataBytes = static_cast<uint32_t>(mix.size() * 2);
    out << "RIFF";
    put(36 + dataBytes, 4);
    // The header is 44 bytes long, and its first size leaves out the first 8, hence 36 plus the
    // data.
    out << "WAVEfmt ";
    // In order: size of this block, PCM, one channel, samples a second, bytes a second, bytes a
    // sample, bits a sample.
    put(16, 4), put(1, 2), put(1, 2), put(sampleRate, 4), put(sampleRate * 2, 4), put(2, 2), put(16, 2);
    out << "data";
    put(dataBytes, 4);
    // tanh keeps the sum of all voices between -1 and 1, so loud passages flatten instead of
    // wrapping round in 16 bits. A sum of 1 is written as 22847.
    for (const double sample : mix)
        put(static_cast<uint16_t>(static_cast<int16_t>(std::tanh(sample) * 30000)), 2);
    // A failed open shows here too, since the stream stays in its failed state.
    if (!out)
        throw std::runtime_error(path + ": cannot be written");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SCORE OUTPUT.wav\n", argv[0]);
        return 2;
    }
    try {
        const Score score = ReadScore(argv[1]);
        // Four quarter notes of 60 / tempo seconds each: 2 s at tempo 120.
        const double wholeNote = 4 * 60 / score.tempo;
        std::vector<double> mix;
        double offset = 0;
        // All voices start a round together, and the next round starts when the longest has ended.
        // Release tails of one round sound into the next.
        for (int round = 0; round < score.repeat; ++round) {
            double longest = 0;
            for (const std::string& name : score.order) {
                double time = offset;
                for (const std::string& note : score.voices.at(name).notes)
                    time += Render(score.voices.at(name), note, time, wholeNote, mix);
                longest = std::max(longest, time);
            }
            offset = longest;
        }
        // A loop must end where it began: cut the tails that run past the last bar.
        if (score.repeat > 1)
            mix.resize(std::min(mix.size(), static_cast<size_t>(offset * sampleRate)));
        WriteWav(argv[2], mix);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "soundgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
