// Writes the alarm chime "rappel.wav": two soft bell strokes, a major third apart, made of a
// few decaying sine partials. 16-bit PCM, mono, 44.1 kHz, about 1.8 seconds.
// Usage: make_alarm_wav <output file>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <vector>

namespace {

constexpr int kSampleRate = 44100;
constexpr double kLengthSeconds = 1.8;
// Highest sample as a fraction of full scale: loud enough to be heard, with headroom.
constexpr double kPeak = 0.7;

struct Partial
{
    double ratio; // of the stroke's pitch
    double level; // at the start of the stroke
    double decay; // seconds for the level to fall by e (1/e)
};

// A bell-like timbre: the fundamental rings longest, the upper partials (one of them
// slightly out of tune, as in a real bell) give the strike and fade fast.
constexpr Partial kPartials[] = {
    {1.0, 1.0, 0.55}, {2.0, 0.45, 0.30}, {3.01, 0.20, 0.18}, {4.2, 0.10, 0.10}};

struct Stroke
{
    double start;     // seconds
    double frequency; // Hz
    double level;
};

// E5 then C5.
constexpr Stroke kStrokes[] = {{0.0, 659.26, 1.0}, {0.42, 523.25, 0.9}};

std::vector<double> synthesise()
{
    const int count = int(kLengthSeconds * kSampleRate);
    std::vector<double> samples(count, 0.0);
    const double attack = 0.004; // a few milliseconds of rise, so the strike does not click
    const double release = 0.08; // and a short fade to silence at the very end
    for (const Stroke &stroke : kStrokes) {
        for (int i = int(stroke.start * kSampleRate); i < count; ++i) {
            const double t = double(i) / kSampleRate - stroke.start;
            double value = 0.0;
            for (const Partial &partial : kPartials)
                value += partial.level * std::exp(-t / partial.decay) *
                         std::sin(2.0 * std::numbers::pi * stroke.frequency * partial.ratio * t);
            samples[i] += stroke.level * value * std::min(1.0, t / attack);
        }
    }
    for (int i = 0; i < count; ++i) {
        const double toEnd = double(count - 1 - i) / kSampleRate;
        samples[i] *= std::min(1.0, toEnd / release);
    }
    double peak = 0.0;
    for (double sample : samples)
        peak = std::max(peak, std::abs(sample));
    for (double &sample : samples)
        sample *= kPeak / peak;
    return samples;
}

void putLittleEndian(std::vector<char> &out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(char((value >> (8 * i)) & 0xFF));
}

void putTag(std::vector<char> &out, const char *tag)
{
    out.insert(out.end(), tag, tag + 4);
}

std::vector<char> waveFile(const std::vector<double> &samples)
{
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    std::vector<char> out;
    putTag(out, "RIFF");
    putLittleEndian(out, 36 + dataBytes, 4);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putLittleEndian(out, 16, 4); // size of the format block
    putLittleEndian(out, 1, 2);  // PCM
    putLittleEndian(out, 1, 2);  // mono
    putLittleEndian(out, kSampleRate, 4);
    putLittleEndian(out, kSampleRate * 2, 4); // bytes per second
    putLittleEndian(out, 2, 2);               // bytes per frame
    putLittleEndian(out, 16, 2);              // bits per sample
    putTag(out, "data");
    putLittleEndian(out, dataBytes, 4);
    for (double sample : samples) {
        const auto value = std::int16_t(std::lround(std::clamp(sample, -1.0, 1.0) * 32767.0));
        putLittleEndian(out, std::uint16_t(value), 2);
    }
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_alarm_wav <output file>\n");
        return 2;
    }
    const std::vector<char> bytes = waveFile(synthesise());
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), std::streamsize(bytes.size()));
    file.close();
    if (!file) {
        std::fprintf(stderr, "make_alarm_wav: cannot write %s\n", argv[1]);
        std::remove(argv[1]);
        return 1;
    }
    return 0;
}
