// The pool configuration (assets/ObjectPooler/PooledObjectsInfoAsset.json). The reader keeps
// what it can, so every kept entry must be usable, and what it keeps must write out and read
// back to the same text.

#include <string>

#include "FuzzSupport.h"
#include "framework/pool/PooledObjectsInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using ObjectPool::PooledObjectsInfo;
    static const bool ready = (Ferrox::Fuzz::EchoLogIfAsked(), true);
    (void)ready;
    const PooledObjectsInfo info = PooledObjectsInfo::FromText(Ferrox::Fuzz::Bytes(data, size), "ObjectPooler/Fuzz");
    for (const auto& entry : info.list)
        if (entry.templateName.empty() || entry.startNumber < 0)
            Ferrox::Fuzz::Broken("ObjectPoolFuzz", "a kept entry cannot make a pool");
    const std::string text = info.ToText();
    if (PooledObjectsInfo::FromText(text, "ObjectPooler/Fuzz (written)").ToText() != text)
        Ferrox::Fuzz::Broken("ObjectPoolFuzz", "a kept configuration reads back different");
    return 0;
}
