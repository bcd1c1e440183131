#include "engine/audio/audio_device.h"

#include <vector>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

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
