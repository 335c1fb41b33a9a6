#include "macos/audio_frameworks.h"

namespace macos {

void CoreFoundationLoader::loadSymbols() {
    bind(CFRetain, "CFRetain");
    bind(CFRelease, "CFRelease");
    bind(CFStringCreateWithCString, "CFStringCreateWithCString");
    bind(CFStringGetCString, "CFStringGetCString");
    bind(CFDataCreate, "CFDataCreate");
    bind(CFDataGetLength, "CFDataGetLength");
    bind(CFDataGetBytePtr, "CFDataGetBytePtr");
}

void CoreServicesLoader::loadSymbols() {
    bind(GetComponentInstanceStorage, "GetComponentInstanceStorage");
    bind(SetComponentInstanceStorage, "SetComponentInstanceStorage");
}

void AudioUnitLoader::loadSymbols() {
    bind(AudioUnitGetProperty, "AudioUnitGetProperty");
    bind(AudioUnitRender, "AudioUnitRender");
}

void AudioToolboxLoader::loadSymbols() {
    bind(AUEventListenerNotify, "AUEventListenerNotify");
}

} // namespace macos
