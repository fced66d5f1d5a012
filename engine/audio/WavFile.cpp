/*
 * Turns WAVE bytes into 48 kHz float clips and writes clips back as 16-bit PCM. Load reads a whole
 * file and hands it to Parse, which walks the chunks, keeps the format and data it finds, then
 * runs CheckFormat, Decode and Resample in that order. CheckFormat has to pass first, since the
 * later steps divide by channel count, sample size and rate without testing them.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>
#include <vector>

#include "engine/core/Log.h"

namespace eng {

namespace {

// 64 MiB, tested before the buffer is allocated, so an oversized file costs no memory.
constexpr std::uintmax_t kLargestFile = 64u << 20;  // far above any sound the game ships
constexpr std::uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;

struct Format {
  std::uint16_t encoding = 0;
  int channels = 0;
  std::uint32_t rate = 0;
  int bits = 0;
};

// Neither this nor U32 and Is test the range: the caller makes sure the bytes from `at` on exist.
std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
         (static_cast<std::uint32_t>(b[at + 2]) << 16) |
         (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

bool Is(std::span<const std::uint8_t> b, std::size_t at, const char* id) {
  return std::memcmp(b.data() + at, id, 4) == 0;
}

std::optional<Format> ReadFormat(std::span<const std::uint8_t> chunk) {
  if (chunk.size() < 16) return std::nullopt;
  Format f{U16(chunk, 0), U16(chunk, 2), U32(chunk, 4), U16(chunk, 14)};
  // An extensible header keeps the real encoding in the first two bytes of its sub-format, at
  // offset 24. A shorter chunk keeps 0xFFFE, which CheckFormat turns down.
  if (f.encoding == kExtensible && chunk.size() >= 26) f.encoding = U16(chunk, 24);
  return f;
}

// Returns the reason for refusal, empty when the format can be decoded. The lower rate limit also
// keeps Resample from dividing by zero or growing the data more than 12 times (48000 / 4000).
std::string CheckFormat(const Format& f) {
  if (f.channels != 1 && f.channels != 2) return fmt::format("{} channels", f.channels);
  if (f.rate < 4000 || f.rate > 384000) return fmt::format("a rate of {} Hz", f.rate);
  bool pcm = f.encoding == kPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
  bool fl = f.encoding == kFloat && f.bits == 32;
  if (!pcm && !fl) return fmt::format("encoding {} with {} bits", f.encoding, f.bits);
  return {};
}

float DecodeSample(const std::uint8_t* p, const Format& f) {
  // Float maps to case 0, because 32 bits alone would not tell it from 32-bit integers.
  switch (f.encoding == kFloat ? 0 : f.bits) {
    case 0: {
      float x;
      std::memcpy(&x, p, 4);
      return std::isfinite(x) ? std::clamp(x, -1.0f, 1.0f) : 0.0f;
    }
    case 8:
      // 8-bit samples are unsigned with silence at 128: 0 gives -1.0 and 255 gives about 0.992.
      return (static_cast<int>(p[0]) - 128) / 128.0f;
    case 16:
      return static_cast<std::int16_t>(p[0] | (p[1] << 8)) / 32768.0f;
    case 24: {
      // The three bytes fill the top of the word so that the shift back down carries the sign: FF
      // FF FF becomes -256, then -1.
      std::int32_t v = (p[0] << 8) | (p[1] << 16) | (p[2] << 24);
      return static_cast<float>(v >> 8) / 8388608.0f;
    }
    default: {
      std::int32_t v = static_cast<std::int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) |
                                                 (static_cast<std::uint32_t>(p[3]) << 24));
      return static_cast<float>(v) / 2147483648.0f;
    }
  }
}

std::vector<float> Decode(std::span<const std::uint8_t> data, const Format& f) {
  const std::size_t sampleBytes = static_cast<std::size_t>(f.bits / 8);
  // Counts whole frames only, dropping a cut-off one at the end: 11 bytes of 16-bit stereo give 11
  // / 4 = 2 frames, so 4 samples.
  const std::size_t count = data.size() / (sampleBytes * f.channels) * f.channels;
  std::vector<float> out(count);
  for (std::size_t i = 0; i < count; ++i) out[i] = DecodeSample(&data[i * sampleBytes], f);
  return out;
}

// Blends linearly between the two input frames around each output position. From 44100 Hz, 441
// frames become 480; output frame 1 lies at 0.91875, so it takes 0.08125 of frame 0 and 0.91875 of
// frame 1.
std::vector<float> Resample(const std::vector<float>& in, int channels, std::uint32_t rate) {
  if (rate == static_cast<std::uint32_t>(AudioClip::kSampleRate)) return in;
  const std::size_t inFrames = in.size() / channels;
  if (inFrames == 0) return {};
  const std::size_t outFrames = inFrames * AudioClip::kSampleRate / rate;
  std::vector<float> out(outFrames * channels);
  const double step = static_cast<double>(rate) / AudioClip::kSampleRate;
  for (std::size_t i = 0; i < outFrames; ++i) {
    double pos = i * step;
    std::size_t j = std::min(static_cast<std::size_t>(pos), inFrames - 1);
    // The last input frame has no successor, so it is blended with itself.
    std::size_t k = std::min(j + 1, inFrames - 1);
    float w = static_cast<float>(pos - static_cast<double>(j));
    for (int c = 0; c < channels; ++c) {
      out[i * channels + c] = in[j * channels + c] * (1.0f - w) + in[k * channels + c] * w;
    }
  }
  return out;
}

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

void PutId(std::vector<std::uint8_t>& out, const char* id) {
  out.insert(out.end(), id, id + 4);
}

}  // namespace

std::shared_ptr<AudioClip> WavFile::Load(const std::filesystem::path& file, std::string clipName) {
  std::error_code error;
  std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error || size > kLargestFile) {
    Log::Warning(fmt::format("cannot load sound {}: {}", file.string(),
                             error ? error.message() : "file too large"));
    return nullptr;
  }
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Catches a failed open as well as a short read.
  if (!in) {
    Log::Warning(fmt::format("cannot read sound {}", file.string()));
    return nullptr;
  }
  return Parse(bytes, std::move(clipName), file.string());
}

std::shared_ptr<AudioClip> WavFile::Parse(std::span<const std::uint8_t> bytes, std::string clipName,
                                          std::string_view what) {
  auto fail = [&](std::string_view why) {
    Log::Warning(fmt::format("cannot load sound {}: {}", what, why));
    return nullptr;
  };
  if (bytes.size() < 12 || !Is(bytes, 0, "RIFF") || !Is(bytes, 8, "WAVE")) {
    return fail("not a WAVE file");
  }
  std::optional<Format> format;
  std::optional<std::span<const std::uint8_t>> data;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::uint64_t declared = U32(bytes, at + 4);
    const std::size_t body =
        static_cast<std::size_t>(std::min<std::uint64_t>(declared, bytes.size() - (at + 8)));
    std::span<const std::uint8_t> chunk = bytes.subspan(at + 8, body);
    // A streamed file declares a huge data chunk: what is there is what counts.
    if (Is(bytes, at, "fmt ")) format = ReadFormat(chunk);
    if (Is(bytes, at, "data")) data = chunk;
    // An odd chunk is followed by a pad byte its size leaves out: 5 declared bytes advance 8 + 5 +
    // 1 = 14. Each pass moves at least 8 bytes, so zero-sized chunks cannot stall the walk.
    at += 8 + body + (declared & 1u);
  }
  if (!format) return fail("no format chunk");
  if (std::string problem = CheckFormat(*format); !problem.empty()) {
    return fail(fmt::format("unsupported: {}", problem));
  }
  if (!data) return fail("no data chunk");
  std::vector<float> samples = Resample(Decode(*data, *format), format->channels, format->rate);
  return std::make_shared<AudioClip>(std::move(clipName), format->channels, std::move(samples));
}

bool WavFile::Save(const std::filesystem::path& file, const AudioClip& clip) {
  const auto channels = static_cast<std::uint32_t>(clip.channels());
  const auto dataBytes = static_cast<std::uint32_t>(clip.samples().size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  PutId(out, "RIFF");
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for
  // the data header make 36.
  Put32(out, 36 + dataBytes);
  PutId(out, "WAVE");
  PutId(out, "fmt ");
  Put32(out, 16);
  Put16(out, kPcm);
  Put16(out, channels);
  Put32(out, AudioClip::kSampleRate);
  Put32(out, AudioClip::kSampleRate * channels * 2);
  Put16(out, channels * 2);
  Put16(out, 16);
  PutId(out, "data");
  Put32(out, dataBytes);
  for (float x : clip.samples()) {
    // Clamping comes first, as 1.5 would otherwise scale to 49151 and not fit in 16 bits.
    auto v = static_cast<std::int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f));
    Put16(out, static_cast<std::uint16_t>(v));
  }
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  if (!stream) {
    Log::Warning(fmt::format("cannot write sound {}", file.string()));
    return false;
  }
  return true;
}

}  // namespace eng
