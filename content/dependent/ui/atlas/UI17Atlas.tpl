{
 "name": "UI17Atlas",
 "components": [
  {
   "type": "UIAtlas",
   "sprites": [
    "XXXG_hui1",
    "XXXG_hui2",
    "XXXG_hui3",
    "XXXG_hui4",
    "XXXG_hui5",
    "XXXG_hui6",
    "XXXG_lv1",
    "XXXG_lv2",
    "XXXG_lv3",
    "XXXG_lv4",
    "XXXG_lv5",
    "XXXG_lv6",
    "XXXG_lan1",
    "XXXG_lan2",
    "XXXG_lan3",
    "XXXG_lan4",
    "XXXG_lan5",
    "XXXG_lan6",
    "XXXG_zi1",
    "XXXG_zi2",
    "XXXG_zi3",
    "XXXG_zi4",
    "XXXG_zi5",
    "XXXG_zi6",
    "XXXG_huang1",
    "XXXG_huang2",
    "XXXG_huang3",
    "XXXG_huang4",
    "XXXG_huang5",
    "XXXG_huang6",
    "XXXG_pu",
    "XXXG_gao",
    "XXXG_xi",
    "XXXG_shi",
    "XXXG_chuan",
    "XXXG_sh",
    "XXXG_putong",
    "XXXG_gaoji",
    "XXXG_xiyou",
    "XXXG_shishi",
    "XXXG_chuanshuo",
    "XXXG_shenhua",
    "HDT_0",
    "HDT_1",
    "HDT_2",
    "HDT_3",
    "HDT_4",
    "HDT_5",
    "HDT_6",
    "HDT_7",
    "HDT_8",
    "HDT_9"
   ],
   "sizes": [
    {
     "sprite": "XXXG_hui1",
     "width": 24,
     "height": 24
    },
    {
     "sprite": "XXXG_hui2",
     "width": 46,
     "height": 24
    },
    {
     "sprite": "XXXG_hui3",
     "width": 68,
     "height": 24
    },
    {
     "sprite": "XXXG_hui4",
     "width": 90,
     "height": 24
    },
    {
     "sprite": "XXXG_hui5",
     "width": 112,
     "height": 24
    },
    {
     "sprite": "XXXG_hui6",
     "width": 134,
     "height": 24
    },
    {
     "sprite": "XXXG_lv1",
     "width": 24,
     "height": 24
    },
    {
     "sprite": "XXXG_lv2",
     "width": 46,
     "height": 24
    },
    {
     "sprite": "XXXG_lv3",
     "width": 68,
     "height": 24
    },
    {
     "sprite": "XXXG_lv4",
     "width": 90,
     "height": 24
    },
    {
     "sprite": "XXXG_lv5",
     "width": 112,
     "height": 24
    },
    {
     "sprite": "XXXG_lv6",
     "width": 134,
     "height": 24
    },
    {
     "sprite": "XXXG_lan1",
     "width": 24,
     "height": 24
    },
    {
     "sprite": "XXXG_lan2",
     "width": 46,
     "height": 24
    },
    {
     "sprite": "XXXG_lan3",
     "width": 68,
     "height": 24
    },
    {
     "sprite": "XXXG_lan4",
     "width": 90,
     "height": 24
    },
    {
     "sprite": "XXXG_lan5",
     "width": 112,
     "height": 24
    },
    {
     "sprite": "XXXG_lan6",
     "width": 134,
     "height": 24
    },
    {
     "sprite": "XXXG_zi1",
     "width": 24,
     "height": 24
    },
    {
     "sprite": "XXXG_zi2",
     "width": 46,
     "height": 24
    },
    {
     "sprite": "XXXG_zi3",
     "width": 68,
     "height": 24
    },
    {
     "sprite": "XXXG_zi4",
     "width": 90,
     "height": 24
    },
    {
     "sprite": "XXXG_zi5",
     "width": 112,
     "height": 24
    },
    {
     "sprite": "XXXG_zi6",
     "width": 134,
     "height": 24
    },
    {
     "sprite": "XXXG_huang1",
     "width": 24,
     "height": 24
    },
    {
     "sprite": "XXXG_huang2",
     "width": 46,
     "height": 24
    },
    {
     "sprite": "XXXG_huang3",
     "width": 68,
     "height": 24
    },
    {
     "sprite": "XXXG_huang4",
     "width": 90,
     "height": 24
    },
    {
     "sprite": "XXXG_huang5",
     "width": 112,
     "height": 24
    },
    {
     "sprite": "XXXG_huang6",
     "width": 134,
     "height": 24
    },
    {
     "sprite": "HDT_0",
     "width": 16,
     "height": 24
    },
    {
     "sprite": "HDT_1",
     "width": 10,
     "height": 24
    },
    {
     "sprite": "HDT_2",
     "width": 16,
     "height": 24
    },
    {
     "sprite": "HDT_3",
     "width": 16,
     "height": 24
    },
    {
     "sprite": "HDT_4",
     "width": 16,
     "height": 24
    },
    {
     "sprite": "HDT_5",
     "width": 16,
     "height": 24
    },
    {
     "sprite": "HDT_6",
     "width": 16,
     "height": 24
    },
    {
     "sprite": "HDT_7",
     "width": 16,
     "height": 24
    },
    {
     "sprite": "HDT_8",
     "width": 16,
     "height": 24
    },
    {
     "sprite": "HDT_9",
     "width": 16,
     "height": 24
    }
   ]
  }
 ]
}
