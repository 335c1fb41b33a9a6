/*
 * Answers the host's calls on an editor view by passing them to the instance's shared editor, and
 * translates key codes and rectangles on the way. Attaching claims the window for this view and
 * then opens the editor; removal closes it only if the claim still stands. Sizes are negotiated
 * per host, since some need a different answer to the same question.
 */
#include "vanta/vst3/view.h"

namespace vanta::vst3 {
namespace {

constexpr struct {
    int code;
    Key key;
} namedKeys[] = {
    {1, Key::backspace},   {4, Key::enter},      {6, Key::escape},
    {7, Key::space},       {11, Key::leftArrow}, {12, Key::upArrow},
    {13, Key::rightArrow}, {14, Key::downArrow}, {22, Key::deleteKey},
};
constexpr int keypad0 = 24;
constexpr int keypad9 = 33;
/// The code of a letter or digit is its ASCII value plus this.
constexpr int firstCharacterCode = 128;

GUISize sizeOf(const ViewRect& rect) {
    return {rect.right - rect.left, rect.bottom - rect.top};
}

} // namespace

Key convertKeyToVanta(int keyCode) {
    for (const auto& named : namedKeys) {
        if (named.code == keyCode)
            return named.key;
    }
    // Code 25 gives the digit 1, for example: 48 + 25 - 24 = 49.
    if (keyCode >= keypad0 && keyCode <= keypad9)
        return keyOfCharacter(char32_t('0' + keyCode - keypad0));
    // Code 193 gives 193 - 128 = 65, the letter A.
    return keyOfCharacter(char32_t(keyCode - firstCharacterCode));
}

VantaView::VantaView(VST3Client& instance, const Platform& platform)
    : instance_(share(&instance)), platform_(platform) {}

VantaView::~VantaView() {
    // Withdraws the frame while this view is still whole; instance_ is released only after the
    // body.
    setFrame(nullptr);
    instance_->disclaimWindow(*this);
}

Result VantaView::queryInterface(const UID& wanted, void** out) {
    return answerQuery(wanted, out, {as<IPlugView>(), as<FUnknown>()});
}

Result VantaView::isPlatformTypeSupported(const char* type) {
    // Null is ruled out first, because comparing a null pointer with a string view is undefined.
    return okIf(type != nullptr && type == platform_.viewType);
}

Result VantaView::attached(void* parent, const char* type) {
    if (isPlatformTypeSupported(type) != Result::ok)
        return Result::no;
    instance_->claimWindow(*this);
    return okIf(instance_->editor().open(parent, platform_.backend) != nullptr);
}

Result VantaView::removed() {
    setFrame(nullptr);
    // If another view was attached since, the window is that one's and stays open.
    if (instance_->disclaimWindow(*this))
        instance_->editor().close();
    return Result::ok;
}

Result VantaView::forwardKey(bool down, int keyCode) {
    return okIf(instance_->editor().with(
        [=](IGraphics& editor) { return editor.hostKeyboardEvent(down, int(convertKeyToVanta(keyCode))); }));
}

Result VantaView::getSize(ViewRect* size) {
    if (size == nullptr)
        return Result::invalidArgument;
    // These two ask from inside a resize request, and take the answer for the new size.
    const bool wantsDesired = daw() == DAW::cubase || daw() == DAW::digital;
    return okIf(instance_->editor().with([=](IGraphics& editor) {
        const auto [width, height] = wantsDesired ? editor.getDesiredGUISize() : editor.getGUISize();
        *size = {0, 0, width, height};
        return true;
    }));
}

Result VantaView::onSize(ViewRect* size) {
    if (size == nullptr)
        return Result::invalidArgument;
    // The host gets ok whatever the editor answers.
    instance_->editor().with([size](IGraphics& editor) { return editor.nativeWindowResize(sizeOf(*size)); });
    return Result::ok;
}

Result VantaView::setFrame(IPlugFrame* frame) {
    instance_->hostCommand().setFrame(*this, frame);
    return Result::ok;
}

Result VantaView::canResize() {
    return okIf(instance_->editor().with([](IGraphics& editor) { return editor.isResizeable(); }));
}

Result VantaView::checkSizeConstraint(ViewRect* size) {
    if (size == nullptr)
        return Result::invalidArgument;
    return okIf(instance_->editor().with([this, size](IGraphics& editor) {
        const auto [width, height] = constrain(editor, sizeOf(*size));
        // The top left corner stays: a proposal from 10 to 500 that is cut to a width of 400 ends
        // at 410.
        size->right = size->left + width;
        size->bottom = size->top + height;
        return true;
    }));
}

GUISize VantaView::constrain(IGraphics& editor, GUISize proposed) {
    if (daw() != DAW::reaper)
        return editor.getNearestValidSize(proposed);
    // Where Reaper may not resize, it gets the present size back, whatever it proposed.
    return platform_.reaperMayResize ? editor.getMaxSmallerValidSize(proposed) : editor.getGUISize();
}

} // namespace vanta::vst3
