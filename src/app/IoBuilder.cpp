#include "IoBuilder.h"

IoBuilder::~IoBuilder()
{
    destroyIoObjects();
}

void IoBuilder::buildIoObjects()
{
}

void IoBuilder::startMonitoring()
{
}

void IoBuilder::destroyIoObjects()
{
}
