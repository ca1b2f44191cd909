#pragma once
// The data asset "ShopBenefits": what each product of the store grants, with its card's title and
// discount.

namespace engine {
class AssetCatalog;
}

namespace game::content {

void RegisterShopBenefits(engine::AssetCatalog& catalog);

}  // namespace game::content
