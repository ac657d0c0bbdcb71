/*
 * Asks the compositor for attention by speaking xdg-activation directly over the connection that
 * Qt has opened. ask() fetches Qt's display and surface, loads the client library's functions and
 * sends a registry request followed by a sync. From then on the callbacks of a heap-allocated
 * AttentionRequest do the work: global() binds the protocol and requests a token, tokenDone()
 * activates the surface with it, and listEnded() marks the end of the registry's list. finish()
 * runs when both the list and a requested token have been answered, and frees everything.
 */
#include "WaylandAttention.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <cstdint>
#include <cstring>
#include <dlfcn.h>

namespace {
Q_LOGGING_CATEGORY(lcAttention, "tavrin.views.attention", QtWarningMsg)

// The wire description libwayland-client reads (its ABI, as in wayland-util.h).
struct WlInterface;
// The library reads these tables straight from memory, so the order and types of the fields must
// not change.
struct WlMessage
{
    const char* name;
    const char* signature;
    const WlInterface** types;
};
struct WlInterface
{
    const char* name;
    int version;
    int methodCount;
    const WlMessage* methods;
    int eventCount;
    const WlMessage* events;
};
struct WlProxy;

// libwayland-client's functions, from the copy Qt's platform plugin has loaded.
struct WaylandClient
{
    WlProxy* (*marshalConstructor)(WlProxy*, uint32_t, const WlInterface*, ...) = nullptr;
    WlProxy* (*marshalConstructorVersioned)(WlProxy*, uint32_t, const WlInterface*, uint32_t, ...) = nullptr;
    void (*marshal)(WlProxy*, uint32_t, ...) = nullptr;
    int (*addListener)(WlProxy*, void (**)(void), void*) = nullptr;
    void (*destroy)(WlProxy*) = nullptr;
    const WlInterface* registryInterface = nullptr;
    const WlInterface* callbackInterface = nullptr;
    const WlInterface* surfaceInterface = nullptr;
    const WlInterface* seatInterface = nullptr;

    // Returns true only when all nine symbols are found; if one is missing, ask() gives up before
    // it has sent anything.
    bool load()
    {
        // RTLD_NOLOAD yields a handle only if the library is already in the process, so this never
        // brings in a second copy. The display and surface proxies come from Qt and must be
        // handled by the library that made them.
        void* library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD);
        if (!library)
            return false;
        const auto symbol = [library](const char* name) {
            return dlsym(library, name);
        };
        marshalConstructor =
            reinterpret_cast<decltype(marshalConstructor)>(symbol("wl_proxy_marshal_constructor"));
        marshalConstructorVersioned = reinterpret_cast<decltype(marshalConstructorVersioned)>(
            symbol("wl_proxy_marshal_constructor_versioned"));
        marshal = reinterpret_cast<decltype(marshal)>(symbol("wl_proxy_marshal"));
        addListener = reinterpret_cast<decltype(addListener)>(symbol("wl_proxy_add_listener"));
        destroy = reinterpret_cast<decltype(destroy)>(symbol("wl_proxy_destroy"));
        registryInterface = static_cast<const WlInterface*>(symbol("wl_registry_interface"));
        callbackInterface = static_cast<const WlInterface*>(symbol("wl_callback_interface"));
        surfaceInterface = static_cast<const WlInterface*>(symbol("wl_surface_interface"));
        seatInterface = static_cast<const WlInterface*>(symbol("wl_seat_interface"));
        // This only gives back the reference taken by dlopen(). The pointers stay usable as long
        // as Qt's platform plugin keeps the library loaded.
        dlclose(library);
        return marshalConstructor && marshalConstructorVersioned && marshal && addListener && destroy &&
               registryInterface && callbackInterface && surfaceInterface && seatInterface;
    }
};

WaylandClient& waylandClient()
{
    static WaylandClient loaded;
    return loaded;
}

// The xdg-activation-v1 protocol (staging, version 1).
constexpr uint32_t kDisplaySync = 0;
// A request's number is its position in the interface's list, counted from 0, so the activation
// and token numbers must agree with the tables below: set_surface is the third entry of
// kTokenRequests, hence 2.
constexpr uint32_t kDisplayGetRegistry = 1;
constexpr uint32_t kRegistryBind = 0;
constexpr uint32_t kActivationDestroy = 0;
constexpr uint32_t kActivationGetToken = 1;
constexpr uint32_t kActivationActivate = 2;
constexpr uint32_t kTokenSetSurface = 2;
constexpr uint32_t kTokenCommit = 3;
constexpr uint32_t kTokenDestroy = 4;
const char* const kActivationName = "xdg_activation_v1";

// Declared ahead because gTokenTypes needs its address, while its definition needs kTokenRequests
// further down.
extern const WlInterface kTokenInterface;
// The library expects one type slot for each argument, null for a string. The messages that use
// this array have one argument at most, so two slots are enough.
const WlInterface* gNoTypes[] = {nullptr, nullptr};
const WlInterface* gTokenTypes[] = {&kTokenInterface};
const WlInterface* gActivateTypes[] = {nullptr, nullptr}; // the string, the surface (set on load)
const WlInterface* gSurfaceTypes[] = {nullptr};
const WlInterface* gSerialTypes[] = {nullptr, nullptr};
const WlMessage kActivationRequests[] = {
    {"destroy", "", gNoTypes},
    {"get_activation_token", "n", gTokenTypes},
    {"activate", "so", gActivateTypes},
};
// After the name come the version, the number of requests and their table, then the number of
// events and theirs. The counts must match the arrays: three requests and no events here.
const WlInterface kActivationInterface = {kActivationName, 1, 3, kActivationRequests, 0, nullptr};
const WlMessage kTokenRequests[] = {
    {"set_serial", "uo", gSerialTypes}, {"set_app_id", "s", gNoTypes}, {"set_surface", "o", gSurfaceTypes},
    {"commit", "", gNoTypes},           {"destroy", "", gNoTypes},
};
const WlMessage kTokenEvents[] = {{"done", "s", gNoTypes}};
const WlInterface kTokenInterface = {"xdg_activation_token_v1", 1, 5, kTokenRequests, 1, kTokenEvents};

// One request for attention, from the registry's list to the token's answer; deletes itself.
struct AttentionRequest
{
    WlProxy* surface = nullptr;
    WlProxy* registry = nullptr;
    WlProxy* listed = nullptr; // the callback after the registry's list
    WlProxy* activation = nullptr;
    WlProxy* token = nullptr;
    bool answered = false;

    static void global(void* data, WlProxy* registry, uint32_t name, const char* interface, uint32_t)
    {
        auto* request = static_cast<AttentionRequest*>(data);
        // The registry announces its globals one by one. Other interfaces are passed over, and
        // once activation is bound a further announcement of it is ignored.
        if (request->activation || std::strcmp(interface, kActivationName) != 0)
            return;
        // A bind leaves the type of the new object open, so the interface name and version 1
        // travel with it. The null at the end holds the place of the new object's id.
        request->activation = waylandClient().marshalConstructorVersioned(
            registry, kRegistryBind, &kActivationInterface, 1, name, kActivationName, 1, nullptr);
        request->token = waylandClient().marshalConstructor(request->activation, kActivationGetToken,
                                                            &kTokenInterface, nullptr);
        waylandClient().addListener(
            request->token, reinterpret_cast<void (**)(void)>(const_cast<TokenListener*>(&tokenListener)),
            request);
        // No serial: the compositor is told of no input of the user's, so it grants attention only.
        waylandClient().marshal(request->token, kTokenSetSurface, request->surface);
        waylandClient().marshal(request->token, kTokenCommit);
    }
    static void globalRemoved(void*, WlProxy*, uint32_t) {}
    // The sync was sent after the registry request and the compositor answers in order, so this
    // callback means that the whole list has been delivered.
    static void listEnded(void* data, WlProxy*, uint32_t)
    {
        auto* request = static_cast<AttentionRequest*>(data);
        waylandClient().destroy(request->listed);
        request->listed = nullptr;
        if (!request->activation)
            qCDebug(lcAttention) << "The compositor has no activation protocol";
        // Without the protocol no token will come, so the request ends here. With it, the request
        // waits for tokenDone(), unless that has run already.
        if (!request->activation || request->answered)
            request->finish();
    }
    static void tokenDone(void* data, WlProxy*, const char* token)
    {
        auto* request = static_cast<AttentionRequest*>(data);
        waylandClient().marshal(request->activation, kActivationActivate, token, request->surface);
        request->answered = true;
        // A callback still pending must find the request alive, so in that case finish() is left
        // to listEnded().
        if (!request->listed)
            request->finish();
    }
    void finish()
    {
        // The destroy request tells the compositor to drop the object, and destroy() then frees
        // the local proxy. The registry has no such request, so only its proxy is freed.
        if (token) {
            waylandClient().marshal(token, kTokenDestroy);
            waylandClient().destroy(token);
        }
        if (activation) {
            waylandClient().marshal(activation, kActivationDestroy);
            waylandClient().destroy(activation);
        }
        waylandClient().destroy(registry);
        delete this;
    }

    // The library takes a listener as an array of plain function pointers, so the members must
    // stand in the order of the interface's events.
    struct RegistryListener
    {
        void (*global)(void*, WlProxy*, uint32_t, const char*, uint32_t);
        void (*globalRemoved)(void*, WlProxy*, uint32_t);
    };
    struct CallbackListener
    {
        void (*done)(void*, WlProxy*, uint32_t);
    };
    struct TokenListener
    {
        void (*done)(void*, WlProxy*, const char*);
    };
    static constexpr RegistryListener registryListener{&global, &globalRemoved};
    static constexpr CallbackListener callbackListener{&listEnded};
    static constexpr TokenListener tokenListener{&tokenDone};
};
} // namespace

bool WaylandAttention::ask(QWindow* window)
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (!window || !native || !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return false;
    auto* display = static_cast<WlProxy*>(native->nativeResourceForIntegration("wl_display"));
    auto* surface = static_cast<WlProxy*>(native->nativeResourceForWindow("surface", window));
    if (!display || !surface || !waylandClient().load())
        return false;
    // These types live in the loaded library, so the slots can be filled only after load(). They
    // must be set before global() sends a request that names the surface.
    gActivateTypes[1] = waylandClient().surfaceInterface;
    gSurfaceTypes[0] = waylandClient().surfaceInterface;
    gSerialTypes[1] = waylandClient().seatInterface;

    // Qt's own event dispatch delivers the answers; its next flush sends the requests.
    auto* request = new AttentionRequest;
    request->surface = surface;
    request->registry = waylandClient().marshalConstructor(display, kDisplayGetRegistry,
                                                           waylandClient().registryInterface, nullptr);
    waylandClient().addListener(
        request->registry,
        reinterpret_cast<void (**)(void)>(
            const_cast<AttentionRequest::RegistryListener*>(&AttentionRequest::registryListener)),
        request);
    request->listed =
        waylandClient().marshalConstructor(display, kDisplaySync, waylandClient().callbackInterface, nullptr);
    waylandClient().addListener(
        request->listed,
        reinterpret_cast<void (**)(void)>(
            const_cast<AttentionRequest::CallbackListener*>(&AttentionRequest::callbackListener)),
        request);
    qCDebug(lcAttention) << "Asking for attention";
    return true;
}
