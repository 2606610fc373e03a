#pragma once
// BannerData: one home or week banner of the banner list. Its members (game
// id, slot id, links, text, week name) come with the banner item; the play
// state only counts week banners.
struct BannerData {};
