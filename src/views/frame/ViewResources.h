#pragma once

// The style sheets and images are compiled into the static views library; nothing in it
// references the resource initialiser, so every class that needs ":/..." files calls this first.
class ViewResources
{
public:
    static void ensureLoaded();
};
