#include "engine/audio/audio_device.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include "engine/core/log.h"

namespace engine {

static_assert(sizeof(Samples::value_type) == 2 * sizeof(float), "OpenAL writes samples as pairs of floats");

struct AudioDevice::Handles {
  /// Takes over `device`. Null when there is none, or when it gives no context.
  static std::unique_ptr<AudioDevice> Open(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
      alcCloseDevice(device);
      return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::make_unique<Handles>(device, context)));
  }

  Handles(ALCdevice* openDevice, ALCcontext* itsContext) : device(openDevice), context(itsContext) {}

  ALCdevice* device;
  ALCcontext* context;
};

namespace {

// Every clip is in stereo and goes straight to the speakers, and a game plays its music with a few effects
// over it: a device that makes room for hundreds of voices with effect sends keeps megabytes for nothing.
std::vector<ALCint> Attributes(std::initializer_list<ALCint> format = {}) {
  std::vector<ALCint> attributes(format);
  attributes.insert(attributes.end(), {ALC_MONO_SOURCES, 0, ALC_STEREO_SOURCES, AudioDevice::kMostVoices,
                                       ALC_MAX_AUXILIARY_SENDS, 0, 0});
  return attributes;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
  return Handles::Open(alcOpenDevice(nullptr), Attributes().data());
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
  const auto attributes =
      Attributes({ALC_FREQUENCY, kSampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                  ALC_FLOAT_SOFT, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE});
  return Handles::Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes.data());
}

AudioDevice::AudioDevice(std::unique_ptr<Handles> handles) : _handles(std::move(handles)) {}

AudioDevice::~AudioDevice() {
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(_handles->context);
  alcCloseDevice(_handles->device);
}

void AudioDevice::Render(int count, Samples& recording) {
  if (count <= 0) return;
  recording.resize(recording.size() + count);
  alcRenderSamplesSOFT(_handles->device, &recording[recording.size() - count], count);
}

AudioBuffer::AudioBuffer(const Pcm& samples) {
  alGenBuffers(1, &_id);
  alBufferData(_id, AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(PcmSample)), kSampleRate);
}

AudioBuffer::~AudioBuffer() { alDeleteBuffers(1, &_id); }

/// A stream's share of a voice: a few short buffers, each mixed anew once the device has played it.
struct AudioVoice::Stream {
  static constexpr int kBuffers = 4;
  /// Often enough that the device always has most of its queue ahead of it.
  static constexpr auto kFeedEvery = std::chrono::milliseconds(50);

  Stream(std::unique_ptr<AudioStream> stream, std::size_t clipLength, std::size_t from)
      : samples(std::move(stream)), length(clipLength), toSkip(from) {
    alGenBuffers(kBuffers, buffers.data());
    idle.assign(buffers.begin(), buffers.end());
  }
  /// After the source, which holds the buffers while they are queued.
  ~Stream() { alDeleteBuffers(kBuffers, buffers.data()); }
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;

  void TopUp(ALuint source, const std::stop_token& stop) {
    const ALint before = StateOf(source);
    if (before == AL_PLAYING || before == AL_PAUSED) TakeBackPlayed(source);
    if (before == AL_STOPPED) KeepOnlyWaiting(source);
    std::vector<ALuint> fresh;
    // A stream that fails is reported once, and plays what it had.
    if (!broken) {
      Guarded("an audio stream", [&] {
        broken = true;
        Fill(source, stop, fresh);
        broken = false;
      });
    }
    if (broken) exhausted = true;

    // A source that has not begun, or has played all it had, is started here once it has samples.
    const std::lock_guard lock(playing);
    const ALint now = StateOf(source);
    if (now == AL_PLAYING || now == AL_PAUSED) return waiting.clear();
    // What was queued before a source ran dry is played, even if it ran dry during this top-up.
    waiting.insert(waiting.end(), fresh.begin(), fresh.end());
    if (now == AL_STOPPED) KeepOnlyWaiting(source);
    if (paused || waiting.empty()) return;
    alSourcePlay(source);
    waiting.clear();
  }

  static ALint StateOf(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
  }

  void TakeBackPlayed(ALuint source) {
    waiting.clear();
    ALint played = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) alSourceUnqueueBuffers(source, 1, &idle.emplace_back());
  }

  /// A stopped source counts every buffer on it as played, even one queued since, and would begin again with
  /// the first: it is left with those that it has not played.
  void KeepOnlyWaiting(ALuint source) {
    ALint queued = 0;
    alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
    std::vector<ALuint> all(static_cast<std::size_t>(queued));
    alSourceUnqueueBuffers(source, queued, all.data());
    for (const ALuint buffer : all) {
      if (std::ranges::find(waiting, buffer) == waiting.end()) idle.push_back(buffer);
    }
    alSourceQueueBuffers(source, static_cast<ALsizei>(waiting.size()), waiting.data());
  }

  void Fill(ALuint source, const std::stop_token& stop, std::vector<ALuint>& fresh) {
    // A voice that begins after the clip's beginning mixes its way there.
    while (toSkip > 0 && !stop.stop_requested()) toSkip -= Mix(std::min(toSkip, piece.size()));
    while (!idle.empty() && !stop.stop_requested()) {
      if (position == length && loop) position = 0;
      if (position == length) break;
      const std::size_t count = Mix(std::min(piece.size(), length - position));
      alBufferData(idle.back(), AL_FORMAT_STEREO16, piece.data(),
                   static_cast<ALsizei>(count * sizeof(PcmSample)), kSampleRate);
      alSourceQueueBuffers(source, 1, &idle.back());
      fresh.push_back(idle.back());
      idle.pop_back();
    }
    exhausted = position == length && !loop;
  }

  std::size_t Mix(std::size_t count) {
    samples->Read(std::span(piece).first(count));
    position += count;
    return count;
  }

  std::unique_ptr<AudioStream> samples;
  const std::size_t length;
  std::size_t toSkip;
  /// Of the next sample to be queued, in the clip; the clip's length once it has all been queued.
  std::size_t position = 0;
  std::array<ALuint, kBuffers> buffers{};
  std::vector<ALuint> idle;
  /// Queued since the source was last seen playing, in their order: the source has not played them.
  std::vector<ALuint> waiting;
  Pcm piece = Pcm(AudioVoice::kStreamPiece);
  std::atomic<bool> loop = false;
  std::atomic<bool> exhausted = false;
  bool broken = false;
  /// Keeps the main thread's pausing and a top-up's starting from crossing.
  std::mutex playing;
  bool paused = true;
  /// Wakes the thread that feeds it, when it is to begin.
  std::condition_variable_any wake;
  bool woken = false;
  std::atomic<bool> finished = false;
  std::jthread feeder;
};

AudioVoice::AudioVoice(std::shared_ptr<const AudioBuffer> buffer, double fromSeconds)
    : _buffer(std::move(buffer)) {
  alGenSources(1, &_id);
  alSourcei(_id, AL_BUFFER, static_cast<ALint>(_buffer->id()));
  // The clips are mixed for two speakers already, and are not to be placed in a virtual room.
  alSourcei(_id, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  alSourcef(_id, AL_SEC_OFFSET, static_cast<float>(fromSeconds));
}

AudioVoice::AudioVoice(std::unique_ptr<AudioStream> stream, std::size_t length, double fromSeconds,
                       Feeding feeding)
    : _stream(std::make_unique<Stream>(std::move(stream), length,
                                       static_cast<std::size_t>(std::lround(fromSeconds * kSampleRate)) %
                                           std::max<std::size_t>(length, 1))) {
  alGenSources(1, &_id);
  alSourcei(_id, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  if (feeding == Feeding::WhenTold) {
    _stream->finished = true;
    TopUp();
    return;
  }
  _stream->feeder = std::jthread([stream = _stream.get(), id = _id](const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      stream->TopUp(id, stop);
      std::unique_lock lock(stream->playing);
      stream->wake.wait_for(lock, stop, Stream::kFeedEvery,
                            [&] { return std::exchange(stream->woken, false); });
    }
    stream->finished = true;
  });
}

AudioVoice::~AudioVoice() {
  if (_stream) _stream->feeder = {};
  alDeleteSources(1, &_id);
}

void AudioVoice::Apply(Controls controls) {
  alSourcef(_id, AL_GAIN, Clamp01(controls.gain));
  if (!_stream) alSourcei(_id, AL_LOOPING, controls.loop);
  if (_stream) _stream->loop = controls.loop;
  if (controls.paused == _paused) return;
  _paused = controls.paused;
  if (!_stream) return _paused ? alSourcePause(_id) : alSourcePlay(_id);

  // A stream that has not begun, or has run dry, is started by its next top-up, which is woken for it.
  const std::lock_guard lock(_stream->playing);
  _stream->paused = _paused;
  const ALint state = Stream::StateOf(_id);
  if (_paused && state == AL_PLAYING) alSourcePause(_id);
  if (!_paused && state == AL_PAUSED) alSourcePlay(_id);
  _stream->woken = true;
  _stream->wake.notify_one();
}

bool AudioVoice::sounding() const {
  ALint state = AL_STOPPED;
  alGetSourcei(_id, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING || (_stream && !_stream->exhausted);
}

void AudioVoice::TopUp() {
  if (_stream && !_stream->feeder.joinable()) _stream->TopUp(_id, {});
}

void AudioVoice::Silence() {
  if (!_stream) return alSourceStop(_id);
  // Paused as well, or a top-up that is under way would start it again.
  const std::lock_guard lock(_stream->playing);
  _stream->paused = true;
  _stream->feeder.request_stop();
  alSourceStop(_id);
}

bool AudioVoice::finished() const { return !_stream || _stream->finished; }

}  // namespace engine
