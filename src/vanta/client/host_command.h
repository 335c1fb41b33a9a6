#pragma once

#include "vanta/client/daw.h"

namespace vanta {

/// What an editor may ask of its client.
class IClient {
public:
    /// Offers the host a new editor size, in pixels; true when the host accepted it.
    virtual bool requestResize(int width, int height) = 0;
    /// Tells the host that the editor has resized itself.
    virtual bool notifyResized() = 0;
    virtual DAW getDAW() = 0;
    virtual PluginFormat getPluginFormat() = 0;

protected:
    ~IClient() = default;
};

/// The host's services, which each format adapter gives its client. Called on the editor's threads, with no
/// lock of the client held, so the host may call straight back.
class IHostCommand {
public:
    virtual void beginParamEdit(int paramIndex) = 0;
    virtual void paramAutomate(int paramIndex, float normalizedValue) = 0;
    virtual void endParamEdit(int paramIndex) = 0;
    virtual bool requestResize(int width, int height) = 0;
    virtual bool notifyResized() = 0;
    virtual DAW getDAW() = 0;
    virtual PluginFormat getPluginFormat() = 0;

protected:
    ~IHostCommand() = default;
};

} // namespace vanta
