/*
 * Keeps one script VM in step with its sources and runs plugin methods in it. A call first rereads
 * the watched files and, if one changed or no VM exists, builds a new VM, whose callbacks load
 * modules, bind foreign methods and resolve the $ operator through this object. The generated
 * "widgets" source, the foreign calls and the cached class pointers all use a class's place in
 * classes_ as its index, so classes are registered before the first call.
 */
#include "vanta/wren/wren_support.h"

#include "vanta/core/file.h"
#include "vanta/core/log.h"
#include "vanta/wren/wren_ui.h"
#include "wrenvm/text.h"

#include <algorithm>
#include <cstdio>

namespace vanta {
namespace {

using wrenvm::concatenate;

constexpr double reloadInterval = 0.2; ///< In seconds.

// puts adds a line end of its own, so one trailing newline is dropped first. The copy supplies the
// terminating zero that a view may lack.
void writeLine(std::string_view text) {
    if (text.ends_with('\n'))
        text.remove_suffix(1);
    std::puts(std::string(text).c_str());
}

void logError(const wrenvm::Error& error) {
    using Kind = wrenvm::Error::Kind;
    const std::string module(error.module);
    const std::string message(error.message);
    switch (error.kind) {
    case Kind::compile: return debugLogf("%s(%d): Error: %s\n", module.c_str(), error.line, message.c_str());
    case Kind::runtime: return debugLogf("wren crash: %s\n", message.c_str());
    case Kind::stackTrace: return debugLogf("  %s.%s:%d\n", module.c_str(), message.c_str(), error.line);
    }
}

/// A getter, a setter and a setter that chains. `indices` is "class,property".
std::string accessorsOf(const ScriptPropertyDesc& property, const std::string& indices) {
    const bool isColor = property.type == ScriptPropertyType::rgba;
    const auto channel = [&](const char* index) { return "e.getPropRGBA_(" + indices + "," + index + ")"; };
    const std::string get = isColor ? concatenate({"RGBA.new( ", channel("0"), ",", channel("1"), ",",
                                                   channel("2"), ",", channel("3"), ")"})
                                    : "e.getProp_(" + indices + ")";
    // The body is left open so that both setters can share it: one closes it at once, the other
    // first adds "return this".
    const std::string set = isColor ? "(c){\n    e.setPropRGBA_(" + indices + ",c.r, c.g, c.b, c.a)\n"
                                    : "(x){\n    e.setProp_(" + indices + ",x)\n";
    return concatenate({"  ", property.name, "{\n    return ", get, "\n  }\n", //
                        "  ", property.name, "=", set, "  }\n",                //
                        "  ", property.name, set, "    return this\n  }\n"});
}

} // namespace

void WrenSupport::addModuleSource(std::string_view module, std::string_view source) {
    sources_.pushBack({std::string(module), std::string(source)});
}

void WrenSupport::addModuleFileWatch(std::string_view module, std::string_view path) {
    watchedFiles_.pushBack({std::string(module), std::string(path), std::nullopt});
}

void WrenSupport::registerUIElementClass(const ScriptExportClass& description) {
    const std::string_view name = description.fullClassName;
    const std::uint64_t hash = IdentifierBloom::hashOf(name);
    // Missing bits prove that the name is new and save the search. Bits can also come from several
    // names together: 0101 and 0011 give the mask 0111, which lets 0110 through, so a hit is
    // confirmed by comparing names.
    if (classFilter_.mayContain(hash) &&
        std::ranges::count(classes_, name, &ScriptExportClass::fullClassName) != 0)
        return;
    classFilter_.add(hash);
    classes_.pushBack(description);
    scriptClasses_.registered.pushBack(nullptr);
}

void WrenSupport::registerScriptExports(std::initializer_list<ScriptExportClass> descriptions) {
    for (const ScriptExportClass& description : descriptions)
        registerUIElementClass(description);
}

void WrenSupport::callPluginMethod(std::string_view name) {
    // A nested call is dropped, not queued.
    if (isRunning_)
        return;
    // This comes before the flag is set, since a reload refuses to run during a script. It also
    // makes sure that vm_ exists.
    reloadScriptsThatChanged();
    isRunning_ = true;
    // In a block the import is a local variable, so the same module can run this again and again.
    vm_->interpret("", concatenate({"{\n \nimport \"plugin\" for Plugin\n Plugin.", name, "()\n}\n"}));
    isRunning_ = false;
    // Little survives a call, so this is cheap, and no editor sits on megabytes of garbage.
    vm_->collectGarbage();
}

bool WrenSupport::reloadScriptsThatChanged() {
    // A restart now would free the VM whose code is still on the stack.
    if (isRunning_)
        return false;
    bool changed = false;
    for (WatchedFile& file : watchedFiles_) {
        // A file that cannot be read keeps its last content, so the scripts go on running while it
        // is away. The first successful read counts as a change.
        if (const auto bytes = readFile(file.path.c_str())) {
            std::string content(bytes->begin(), bytes->end());
            changed |= content != file.content;
            file.content = std::move(content);
        }
    }
    if (changed || !vm_)
        startWrenVM();
    return changed;
}

bool WrenSupport::advanceReloadTimer(double seconds) {
    secondsSinceReload_ += seconds;
    // The excess is dropped: steps of 0.15 s trigger at 0.30 and count again from 0, so a long
    // pause causes one reload, not several.
    if (secondsSinceReload_ <= reloadInterval)
        return false;
    secondsSinceReload_ = 0;
    return reloadScriptsThatChanged();
}

std::optional<std::string> WrenSupport::loadModule(std::string_view name) const {
    // The first match wins: files that were read, then added sources, then the built-in modules,
    // which can thus be replaced by name.
    for (const WatchedFile& file : watchedFiles_) {
        if (file.module == name && file.content)
            return file.content;
    }
    for (const auto& [module, source] : sources_) {
        if (module == name)
            return source;
    }
    if (name == "widgets")
        return widgetModuleSource();
    if (name == "ui")
        return std::string(uiModuleSource());
    return std::nullopt;
}

std::string WrenSupport::widgetModuleSource() const {
    std::string text = "import \"ui\" for UIElement, RGBA\n";
    for (std::size_t c = 0; c < classes_.size(); ++c) {
        text += concatenate({"class ", classes_[c].wrenClassName(), " is UIElement {\n"});
        // property(p) also runs through the base classes, so inherited accessors are written out
        // here and the base need not be registered itself.
        for (std::size_t p = 0; const ScriptPropertyDesc* property = classes_[c].property(p); ++p)
            text += accessorsOf(*property, std::to_string(c) + "," + std::to_string(p));
        text += "\n}\n\n";
    }
    return text;
}

/// Any VM that was running is freed first.
void WrenSupport::startWrenVM() {
    wrenvm::Configuration configuration;
    configuration.loadModule = [this](std::string_view name) { return loadModule(name); };
    configuration.bindForeignMethod = [this](std::string_view module, std::string_view className,
                                             bool isStatic, std::string_view signature) {
        return module == "ui" ? wrenUIBindForeignMethod({context_, classes_}, className, isStatic, signature)
                              : nullptr;
    };
    configuration.bindForeignClass = [](std::string_view module, std::string_view className) {
        return module == "ui" ? wrenUIBindForeignClass(className) : nullptr;
    };
    configuration.write = writeLine;
    configuration.reportError = logError;
    configuration.dollarOperator = [this](wrenvm::Slots& slots) { dollarOperator(slots); };
    configuration.acceptsSemicolons = true;

    vm_.emplace(std::move(configuration));
    // The cached pointers belonged to the VM that is gone, so they are dropped with it.
    scriptClasses_ = {.registered = Vec<wrenvm::Class*>(classes_.size())};
}

void WrenSupport::dollarOperator(wrenvm::Slots& slots) {
    UIElement* element = context_.getElementById(slots.string(0).value_or(""));
    if (!element)
        return slots.setNull(0);
    for (const std::string_view module : {"ui", "widgets"}) {
        if (!vm_->hasModule(module))
            return slots.abort(concatenate({"module \"", module, "\" is not imported"}));
    }
    // As `UIElement.new` would do, but for the widget's own class and without a second search.
    wrenvm::Class* widgetClass = getWrenClassForThisUIElement(*element);
    wrenvm::Class* elementClass = findClass(scriptClasses_.element, "ui", "Element");
    // Slot 1 is scratch space: the new Element goes there and then into field 0 of the instance in
    // slot 0, which is _e.
    const bool isMade = widgetClass && elementClass && slots.setInstance(0, *widgetClass) &&
                        slots.setForeign(1, *elementClass, element) && slots.setField(0, 0, 1);
    if (!isMade)
        slots.abort("cannot create a IUElement from operator $");
}

/// Only a widget's exact class counts.
wrenvm::Class* WrenSupport::getWrenClassForThisUIElement(const UIElement& element) {
    // A subclass of a registered widget that is not registered itself becomes a plain UIElement,
    // without the properties of its parent.
    for (std::size_t i = 0; i < classes_.size(); ++i) {
        if (*classes_[i].concreteClassInfo == typeid(element))
            return findClass(scriptClasses_.registered[i], "widgets", classes_[i].wrenClassName());
    }
    return findClass(scriptClasses_.plainWidget, "ui", "UIElement");
}

wrenvm::Class* WrenSupport::findClass(wrenvm::Class*& cached, std::string_view module,
                                      std::string_view name) {
    // A failed lookup leaves null behind, so the next call tries again.
    if (!cached)
        cached = vm_->findClass(module, name);
    return cached;
}

} // namespace vanta
