#pragma once

#include "vanta/aax/effect_parameters.h"
#include "vanta/client/editor_link.h"

#include <optional>

namespace vanta::aax {

/// The object through which the host shows an instance's editor. It only opens and closes the window: the
/// editor belongs to the client. Used on the host's user-interface thread.
class AAXEffectGUI final : public CACFUnknown<AAX_IACFEffectGUI> {
public:
    Result Initialize(IACFUnknown* controller) override;
    Result Uninitialize() override;
    /// Opens the editor in the host's view, or closes it when there is none.
    Result SetViewContainer(IACFUnknown* container) override;
    /// Writes nothing until the editor has been created.
    Result GetViewSize(Point* size) override;

    Result NotificationReceived(TypeID, const void*, std::uint32_t) override { return success; }
    Result Draw(Rect*) override { return success; }
    Result TimerWakeup() override { return success; }
    Result ParameterUpdated(ParamID) override { return success; }
    Result GetCustomLabel(std::int32_t, AAX_IString*) override { return nullObject; }
    Result SetControlHighlightInfo(ParamID, Boolean, std::int32_t) override { return success; }

private:
    /// A view of the host's with the editor in it. It keeps the instance alive, and routes its resize
    /// requests.
    class View : vanta::Pinned {
    public:
        View(Reference<IACFAAXClient> aaxClient, IACFUnknown* container);
        ~View();

        bool open() { return editor_.open(container_.GetPtr(), GraphicsBackend::automatic) != nullptr; }

    private:
        Reference<IACFAAXClient> aaxClient_;
        AAX_VViewContainer container_;
        EditorLink editor_;
    };

    Result CreateViewContainer(IACFUnknown* container);
    void DeleteViewContainer() { view_.reset(); }

    AAX_VController controller_;
    AAX_VTransport transport_;
    Reference<AAX_IACFEffectParameters> effectParameters_;
    std::optional<View> view_;
};

/// The procedure that the host makes editor objects with.
IACFUnknown* createEffectGUI();

} // namespace vanta::aax
