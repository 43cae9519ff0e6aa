// The chime made at build time must be a file the sound library can play: a plain PCM WAV
// of the promised shape, neither silent nor clipped, and starting and ending quietly.

#include <QFile>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

std::uint32_t readLittleEndian(const QByteArray &bytes, int at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | std::uint8_t(bytes[at + i]);
    return value;
}

class AlarmWavTest : public testing::Test
{
protected:
    void SetUp() override
    {
        QFile file(qEnvironmentVariable("TAVIREL_ALARM_WAV"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        m_bytes = file.readAll();
        ASSERT_GE(m_bytes.size(), 44);
    }

    std::vector<std::int16_t> samples() const
    {
        std::vector<std::int16_t> out;
        for (int at = 44; at + 1 < m_bytes.size(); at += 2)
            out.push_back(std::int16_t(readLittleEndian(m_bytes, at, 2)));
        return out;
    }

    QByteArray m_bytes;
};

TEST_F(AlarmWavTest, IsMonoSixteenBitPcmAt44100Hz)
{
    EXPECT_EQ(m_bytes.mid(0, 4), "RIFF");
    EXPECT_EQ(readLittleEndian(m_bytes, 4, 4), std::uint32_t(m_bytes.size() - 8));
    EXPECT_EQ(m_bytes.mid(8, 4), "WAVE");
    EXPECT_EQ(m_bytes.mid(12, 4), "fmt ");
    EXPECT_EQ(readLittleEndian(m_bytes, 16, 4), 16u);
    EXPECT_EQ(readLittleEndian(m_bytes, 20, 2), 1u);     // PCM
    EXPECT_EQ(readLittleEndian(m_bytes, 22, 2), 1u);     // mono
    EXPECT_EQ(readLittleEndian(m_bytes, 24, 4), 44100u); // frames per second
    EXPECT_EQ(readLittleEndian(m_bytes, 28, 4), 88200u); // bytes per second
    EXPECT_EQ(readLittleEndian(m_bytes, 32, 2), 2u);     // bytes per frame
    EXPECT_EQ(readLittleEndian(m_bytes, 34, 2), 16u);    // bits per sample
    EXPECT_EQ(m_bytes.mid(36, 4), "data");
    EXPECT_EQ(readLittleEndian(m_bytes, 40, 4), std::uint32_t(m_bytes.size() - 44));
}

TEST_F(AlarmWavTest, IsAShortAudibleChimeWithoutClicks)
{
    const std::vector<std::int16_t> pcm = samples();
    const double seconds = double(pcm.size()) / 44100.0;
    EXPECT_GE(seconds, 1.0);
    EXPECT_LE(seconds, 2.0);

    int peak = 0;
    for (std::int16_t sample : pcm)
        peak = std::max(peak, std::abs(int(sample)));
    EXPECT_GT(peak, 32767 / 2) << "too quiet to be heard";
    EXPECT_LT(peak, 32767) << "clipped";

    // A click is a jump from silence: the first and last samples are near zero.
    EXPECT_LT(std::abs(int(pcm.front())), 100);
    EXPECT_LT(std::abs(int(pcm.back())), 100);

    // Still sounding in its second half, not a blip followed by silence.
    int laterPeak = 0;
    for (std::size_t i = pcm.size() / 2; i < pcm.size() * 3 / 4; ++i)
        laterPeak = std::max(laterPeak, std::abs(int(pcm[i])));
    EXPECT_GT(laterPeak, peak / 50);
}

} // namespace
