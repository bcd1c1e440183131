#include "engine/audio/audio_device.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

#include <SDL.h>
#include <dlfcn.h>

#include "engine/core/log.h"

namespace engine {

static_assert(sizeof(Samples::value_type) == 2 * sizeof(float), "the speakers are fed pairs of floats");

namespace {

/// Over 32768, not the 32767 of `FromPcm`: a power of two reads every sample exactly, and the recordings stay
/// the same to the bit as those made before this mixer.
constexpr float kFromPcm = 1.f / 32768;

/// What the system's sound thread asks for at once, some 23 ms: a change is heard within a frame or two, and
/// the thread wakes seldom enough to cost nothing.
constexpr Uint16 kSpeakerPeriod = 1024;

/// The sample where a voice that begins `seconds` into a clip of `length` samples begins.
std::size_t StartOf(double seconds, std::size_t length) {
  return static_cast<std::size_t>(std::lround(seconds * kSampleRate)) % std::max<std::size_t>(length, 1);
}

/// While the system's sound is looked for, ALSA's own complaints stay off the standard error stream: without
/// a sound card they are eight lines, where the game says in one what comes of it.
class QuietAlsa {
 public:
  QuietAlsa() { Set(&Unheard); }
  ~QuietAlsa() { Set(nullptr); }
  QuietAlsa(const QuietAlsa&) = delete;
  QuietAlsa& operator=(const QuietAlsa&) = delete;

 private:
  using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format,
                           ...);

  static void Unheard(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                      const char* /*format*/, ...) {}

  /// None puts ALSA's own way back.
  static void Set(Handler handler) {
    // Loaded with the sound library, where it is on the system at all.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!alsa) return;
    if (void* set = dlsym(alsa, "snd_lib_error_set_handler"))
      reinterpret_cast<int (*)(Handler)>(set)(handler);
    dlclose(alsa);
  }
};

}  // namespace

/// The voices that a device sums. The main thread adds and takes them away; whoever mixes holds the lock for
/// one call, which for a few voices is some microseconds, and allocates nothing.
struct AudioDevice::Mixer {
  Mixer() { voices.reserve(kMostVoices); }

  /// False when it already mixes as many as it can.
  bool Add(AudioVoice::Mixing& voice) {
    const std::lock_guard lock(mixing);
    if (voices.size() == kMostVoices) return false;
    voices.push_back(&voice);
    return true;
  }

  /// Once it returns, the voice is never read again.
  void Remove(AudioVoice::Mixing& voice) {
    const std::lock_guard lock(mixing);
    std::erase(voices, &voice);
  }

  /// Adds every voice's next samples to `out`.
  void Mix(std::span<Vec2> out);

  std::mutex mixing;
  std::vector<AudioVoice::Mixing*> voices;
};

/// The system's sound output, which calls the mixer on a thread of its own.
struct AudioDevice::Speakers {
  static void Feed(void* mixer, Uint8* stream, int bytes) {
    const std::span out(reinterpret_cast<Vec2*>(stream), static_cast<std::size_t>(bytes) / sizeof(Vec2));
    std::ranges::fill(out, Vec2(0));
    static_cast<Mixer*>(mixer)->Mix(out);
  }

  Speakers() = default;
  /// Before the mixer, which its thread reads until the device is closed.
  ~Speakers() {
    if (device) SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Speakers(const Speakers&) = delete;
  Speakers& operator=(const Speakers&) = delete;

  SDL_AudioDeviceID device = 0;
};

AudioDevice::AudioDevice() : _mixer(std::make_unique<Mixer>()) {}

AudioDevice::~AudioDevice() = default;

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
  // SDL's "dummy" driver plays to nowhere, in real time; with none that works, there is no device.
  const QuietAlsa quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  std::unique_ptr<AudioDevice> device(new AudioDevice());
  device->_speakers = std::make_unique<Speakers>();
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = kSpeakerPeriod;
  wanted.callback = &Speakers::Feed;
  wanted.userdata = device->_mixer.get();
  // The library converts to whatever the system's device takes, so the mixer always gives this.
  device->_speakers->device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (!device->_speakers->device) return nullptr;
  SDL_PauseAudioDevice(device->_speakers->device, 0);
  return device;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
  return std::unique_ptr<AudioDevice>(new AudioDevice());
}

void AudioDevice::Render(int count, Samples& recording) {
  if (count <= 0) return;
  recording.resize(recording.size() + count, Vec2(0));
  // The speakers' own thread mixes for them.
  if (!_speakers) _mixer->Mix(std::span(recording).last(count));
}

/// A stream's share of a voice: a ring of a few short pieces, each mixed anew once the device has played it.
/// Its feeder, a thread of its own or the main thread, writes pieces and the mixer reads them, without a
/// lock: each side only moves its own count on, after it is done with the piece.
struct AudioVoice::Stream {
  static constexpr int kPieces = 4;
  /// Often enough that the device always has most of its queue ahead of it.
  static constexpr auto kFeedEvery = std::chrono::milliseconds(50);

  struct Piece {
    Pcm samples = Pcm(kStreamPiece);
    std::size_t count = 0;
  };

  Stream(std::unique_ptr<AudioStream> stream, std::size_t clipLength, std::size_t from)
      : samples(std::move(stream)), length(clipLength), toSkip(from) {}

  void TopUp(const std::stop_token& stop) {
    // A stream that fails is reported once, and plays what it had.
    if (!broken) {
      Guarded("an audio stream", [&] {
        broken = true;
        Fill(stop);
        broken = false;
      });
    }
    if (broken) exhausted = true;
  }

  void Fill(const std::stop_token& stop) {
    // A voice that begins after the clip's beginning mixes its way there, in a piece that is not queued yet.
    while (toSkip > 0 && !stop.stop_requested()) {
      toSkip -= Read(pieces[queued % kPieces], std::min<std::size_t>(toSkip, kStreamPiece));
    }
    while (queued - played.load(std::memory_order_acquire) < kPieces && !stop.stop_requested()) {
      if (position == length && loop) position = 0;
      if (position == length) break;
      Piece& piece = pieces[queued % kPieces];
      piece.count = Read(piece, std::min<std::size_t>(kStreamPiece, length - position));
      queued.store(queued + 1, std::memory_order_release);
    }
    exhausted = position == length && !loop;
  }

  std::size_t Read(Piece& piece, std::size_t count) {
    samples->Read(std::span(piece.samples).first(count));
    position += count;
    return count;
  }

  /// Whether the mixer has played all that was queued.
  bool drained() const {
    return played.load(std::memory_order_acquire) == queued.load(std::memory_order_acquire);
  }

  std::unique_ptr<AudioStream> samples;
  const std::size_t length;
  std::size_t toSkip;
  /// Of the next sample to be queued, in the clip; the clip's length once it has all been queued.
  std::size_t position = 0;
  std::array<Piece, kPieces> pieces;
  /// Since the voice began: the pieces that the feeder has queued, and those that the mixer has played.
  std::atomic<std::size_t> queued = 0;
  std::atomic<std::size_t> played = 0;
  /// The mixer's own: how far into the piece that it plays.
  std::size_t playedOfPiece = 0;
  std::atomic<bool> loop = false;
  std::atomic<bool> exhausted = false;
  bool broken = false;
  /// For the feeder's sleep, which a stop cuts short.
  std::mutex sleeping;
  std::condition_variable_any wake;
  std::atomic<bool> finished = false;
  std::jthread feeder;
};

/// What the mixer reads of a voice. The main thread sets the atomics; the rest is the mixer's own.
struct AudioVoice::Mixing {
  void Mix(std::span<Vec2> out) {
    const float target = gain;
    // A voice begins, and goes on after a pause, at its gain: only a change that would be heard is spread.
    if (paused) {
      unheard = true;
      return;
    }
    if (std::exchange(unheard, false)) {
      heard = aim = target;
      rampLeft = 0;
    } else if (target != aim) {
      aim = target;
      step = (aim - heard) / static_cast<float>(AudioDevice::kGainRamp);
      rampLeft = AudioDevice::kGainRamp;
    }
    if (stream) return MixStream(out);
    MixBuffer(out);
  }

  void MixBuffer(std::span<Vec2> out) {
    const std::size_t length = buffer->size();
    for (std::size_t done = 0; done < out.size() && !ended;) {
      const std::size_t count = std::min(length - position, out.size() - done);
      Add(out.subspan(done, count), std::span(*buffer).subspan(position, count));
      done += count;
      position += count;
      if (position < length) continue;
      position = 0;
      ended = !loop || length == 0;
    }
  }

  void MixStream(std::span<Vec2> out) {
    for (std::size_t done = 0; done < out.size();) {
      const std::size_t played = stream->played.load(std::memory_order_relaxed);
      if (played == stream->queued.load(std::memory_order_acquire)) return;
      const Stream::Piece& piece = stream->pieces[played % Stream::kPieces];
      const std::size_t count = std::min(piece.count - stream->playedOfPiece, out.size() - done);
      Add(out.subspan(done, count), std::span(piece.samples).subspan(stream->playedOfPiece, count));
      done += count;
      stream->playedOfPiece += count;
      if (stream->playedOfPiece < piece.count) continue;
      stream->playedOfPiece = 0;
      stream->played.store(played + 1, std::memory_order_release);
    }
  }

  void Add(std::span<Vec2> out, std::span<const PcmSample> samples) {
    for (std::size_t i = 0; i < out.size(); ++i) {
      if (rampLeft > 0) heard = --rampLeft == 0 ? aim : heard + step;
      out[i] += Vec2(samples[i]) * kFromPcm * heard;
    }
  }

  /// One of the two.
  const Pcm* buffer = nullptr;
  Stream* stream = nullptr;
  std::atomic<float> gain = 0;
  std::atomic<bool> paused = true;
  std::atomic<bool> loop = false;
  /// A buffer that has played to its end, which does not begin again.
  std::atomic<bool> ended = false;
  /// The main thread's own: whether the device took it.
  bool onDevice = false;

  // The mixer's own.
  std::size_t position = 0;
  /// Whether it was paused, or has not begun, when it was last mixed.
  bool unheard = true;
  /// The gain that it is heard at, which moves to `aim` in steps.
  float heard = 0;
  float aim = 0;
  float step = 0;
  int rampLeft = 0;
};

void AudioDevice::Mixer::Mix(std::span<Vec2> out) {
  const std::lock_guard lock(mixing);
  for (AudioVoice::Mixing* voice : voices) voice->Mix(out);
}

AudioVoice::AudioVoice(AudioDevice& device, std::shared_ptr<const AudioBuffer> buffer, double fromSeconds)
    : _mixer(*device._mixer), _buffer(std::move(buffer)), _mixing(std::make_unique<Mixing>()) {
  _mixing->buffer = &_buffer->samples();
  _mixing->position = StartOf(fromSeconds, _buffer->samples().size());
  _mixing->onDevice = _mixer.Add(*_mixing);
}

AudioVoice::AudioVoice(AudioDevice& device, std::unique_ptr<AudioStream> stream, std::size_t length,
                       double fromSeconds, Feeding feeding)
    : _mixer(*device._mixer),
      _stream(std::make_unique<Stream>(std::move(stream), length, StartOf(fromSeconds, length))),
      _mixing(std::make_unique<Mixing>()) {
  _mixing->stream = _stream.get();
  _mixing->onDevice = _mixer.Add(*_mixing);
  if (feeding == Feeding::WhenTold) {
    _stream->finished = true;
    TopUp();
    return;
  }
  _stream->feeder = std::jthread([stream = _stream.get()](const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      stream->TopUp(stop);
      std::unique_lock lock(stream->sleeping);
      stream->wake.wait_for(lock, stop, Stream::kFeedEvery, [] { return false; });
    }
    stream->finished = true;
  });
}

AudioVoice::~AudioVoice() {
  if (_mixing->onDevice) _mixer.Remove(*_mixing);
  if (_stream) _stream->feeder = {};
}

void AudioVoice::Apply(Controls controls) {
  _mixing->gain = Clamp01(controls.gain);
  if (_stream) _stream->loop = controls.loop;
  _mixing->loop = controls.loop;
  _paused = controls.paused;
  _mixing->paused = _paused;
}

bool AudioVoice::sounding() const {
  if (_stream && !_stream->exhausted) return true;
  if (!_mixing->onDevice || _paused) return false;
  return _stream ? !_stream->drained() : !_mixing->ended;
}

void AudioVoice::TopUp() {
  if (_stream && !_stream->feeder.joinable()) _stream->TopUp({});
}

void AudioVoice::Silence() {
  if (std::exchange(_mixing->onDevice, false)) _mixer.Remove(*_mixing);
  _paused = true;
  if (_stream) _stream->feeder.request_stop();
}

bool AudioVoice::finished() const { return !_stream || _stream->finished; }

}  // namespace engine
