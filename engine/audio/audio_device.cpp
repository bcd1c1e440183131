#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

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

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
  return Handles::Open(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
  constexpr ALCint kFormat[] = {ALC_FREQUENCY,
                                kSampleRate,  //
                                ALC_FORMAT_CHANNELS_SOFT,
                                ALC_STEREO_SOFT,  //
                                ALC_FORMAT_TYPE_SOFT,
                                ALC_FLOAT_SOFT,  //
                                ALC_OUTPUT_LIMITER_SOFT,
                                ALC_FALSE,
                                0};
  return Handles::Open(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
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

AudioBuffer::AudioBuffer(const Samples& samples) {
  // Sixteen bits sound the same, in half the memory.
  using Pair = glm::vec<2, std::int16_t>;
  std::vector<Pair> pairs;
  pairs.reserve(samples.size());
  for (const Vec2& sample : samples) pairs.emplace_back(glm::clamp(sample, -1.f, 1.f) * float{INT16_MAX});
  alGenBuffers(1, &_id);
  alBufferData(_id, AL_FORMAT_STEREO16, pairs.data(), static_cast<ALsizei>(pairs.size() * sizeof(Pair)),
               kSampleRate);
}

AudioBuffer::~AudioBuffer() { alDeleteBuffers(1, &_id); }

AudioVoice::AudioVoice(std::shared_ptr<const AudioBuffer> buffer, double fromSeconds)
    : _buffer(std::move(buffer)) {
  alGenSources(1, &_id);
  alSourcei(_id, AL_BUFFER, static_cast<ALint>(_buffer->id()));
  // The clips are mixed for two speakers already, and are not to be placed in a virtual room.
  alSourcei(_id, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  alSourcef(_id, AL_SEC_OFFSET, static_cast<float>(fromSeconds));
}

AudioVoice::~AudioVoice() { alDeleteSources(1, &_id); }

void AudioVoice::Apply(Controls controls) {
  alSourcef(_id, AL_GAIN, Clamp01(controls.gain));
  alSourcei(_id, AL_LOOPING, controls.loop);
  if (controls.paused == _paused) return;
  _paused = controls.paused;
  _paused ? alSourcePause(_id) : alSourcePlay(_id);
}

bool AudioVoice::sounding() const {
  ALint state = AL_STOPPED;
  alGetSourcei(_id, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

}  // namespace engine
