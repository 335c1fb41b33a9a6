#pragma once

#include "vanta/core/pinned.h"
#include "vanta/core/vec.h"
#include "vanta/wren/describe.h"
#include "vanta/wren/identifier_bloom.h"
#include "wrenvm/vm.h"

#include <initializer_list>
#include <optional>
#include <string>

namespace vanta {

/// Runs the Wren scripts that place and style an editor's widgets. Scripts can import "ui", "widgets" (a
/// class for each registered widget class) and the modules added here; `$"id"` is the widget with that id.
///
/// Errors go to the debug log, and what a script did before its error stands. There is no lock: use it where
/// the widget tree may be changed.
class WrenSupport : Pinned {
public:
    explicit WrenSupport(UIContext& context) : context_(context) {}

    // Setting up, before the first script call.

    void addModuleSource(std::string_view module, std::string_view source);
    /// Once it could be read, the file holds over an added source of the same name.
    void addModuleFileWatch(std::string_view module, std::string_view path);
    /// A class is registered once, however often it is given.
    void registerUIElementClass(const ScriptExportClass& description);
    void registerScriptExports(std::initializer_list<ScriptExportClass> descriptions);

    // Running.

    /// Calls a static method without arguments of the class `Plugin` in the module "plugin".
    void callPluginMethod(std::string_view name);
    void callCreateUI() { callPluginMethod("createUI"); }
    void callReflow() { callPluginMethod("reflow"); }

    /// Starts the scripts afresh if a watched file has changed, and says so.
    bool reloadScriptsThatChanged();
    /// `reloadScriptsThatChanged`, five times a second. On true, the editor calls `callReflow`.
    bool advanceReloadTimer(double seconds);

    std::optional<std::string> loadModule(std::string_view name) const;
    std::string widgetModuleSource() const;
    /// The bytes that script objects hold.
    std::size_t heapSize() const { return vm_ ? vm_->heapSize() : 0; }

private:
    struct ModuleSource {
        std::string module;
        std::string source;
    };

    struct WatchedFile {
        std::string module;
        std::string path;
        std::optional<std::string> content;
    };

    /// Looked up once in each VM; null until then.
    struct ScriptClasses {
        wrenvm::Class* element = nullptr;
        wrenvm::Class* plainWidget = nullptr;
        Vec<wrenvm::Class*> registered;
    };

    void startWrenVM();
    void dollarOperator(wrenvm::Slots& slots);
    wrenvm::Class* getWrenClassForThisUIElement(const UIElement& element);
    wrenvm::Class* findClass(wrenvm::Class*& cached, std::string_view module, std::string_view name);

    UIContext& context_;
    Vec<ModuleSource> sources_;
    Vec<WatchedFile> watchedFiles_;
    Vec<ScriptExportClass> classes_; ///< The generated module refers to a class by its place here.
    IdentifierBloom classFilter_;
    std::optional<wrenvm::Vm> vm_;
    ScriptClasses scriptClasses_;
    double secondsSinceReload_ = 0;
    /// Moving a widget lays it out, which may ask for a script call from inside the one that moved it.
    bool isRunning_ = false;
};

} // namespace vanta
