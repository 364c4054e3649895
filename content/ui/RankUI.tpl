{
 "name": "RankUI",
 "position": [
  0,
  0,
  0
 ],
 "components": [
  {
   "type": "UIPanel",
   "depth": 20
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center"
  }
 ],
 "children": [
  {
   "name": "BgContainer",
   "position": [
    0,
    0,
    0
   ],
   "children": [
    {
     "name": "Bg",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 1920,
       "height": 1080,
       "atlas": "CommonAtlas",
       "spriteName": "PanelBg"
      }
     ]
    },
    {
     "name": "BackButton",
     "position": [
      -850,
      480,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 120,
       "height": 60,
       "atlas": "CommonAtlas",
       "spriteName": "Button"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "TitleLabel",
       "position": [
        120,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "Rankings",
         "width": 200,
         "height": 32
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "TabContainer",
   "position": [
    0,
    400,
    0
   ],
   "children": [
    {
     "name": "TabGrid",
     "position": [
      0,
      0,
      0
     ],
     "children": [
      {
       "name": "Tab1Button",
       "position": [
        -600,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 150,
         "height": 60,
         "atlas": "CommonAtlas",
         "spriteName": "Button"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "SelectedSprite",
         "position": [
          0,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 150,
           "height": 60,
           "atlas": "CommonAtlas",
           "spriteName": "TabOn"
          }
         ]
        },
        {
         "name": "NoSelectedSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 150,
           "height": 60,
           "atlas": "CommonAtlas",
           "spriteName": "TabOff"
          }
         ]
        },
        {
         "name": "NameLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Fight power",
           "width": 140,
           "height": 32
          }
         ]
        }
       ]
      },
      {
       "name": "Tab2Button",
       "position": [
        -440,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 150,
         "height": 60,
         "atlas": "CommonAtlas",
         "spriteName": "Button"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "SelectedSprite",
         "position": [
          0,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 150,
           "height": 60,
           "atlas": "CommonAtlas",
           "spriteName": "TabOn"
          }
         ]
        },
        {
         "name": "NoSelectedSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 150,
           "height": 60,
           "atlas": "CommonAtlas",
           "spriteName": "TabOff"
          }
         ]
        },
        {
         "name": "NameLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Pet dex",
           "width": 140,
           "height": 32
          }
         ]
        }
       ]
      },
      {
       "name": "Tab3Button",
       "position": [
        -280,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 150,
         "height": 60,
         "atlas": "CommonAtlas",
         "spriteName": "Button"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "SelectedSprite",
         "position": [
          0,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 150,
           "height": 60,
           "atlas": "CommonAtlas",
           "spriteName": "TabOn"
          }
         ]
        },
        {
         "name": "NoSelectedSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 150,
           "height": 60,
           "atlas": "CommonAtlas",
           "spriteName": "TabOff"
          }
         ]
        },
        {
         "name": "NameLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 140,
           "height": 32
          }
         ]
        }
       ],
       "active": false
      },
      {
       "name": "Tab4Button",
       "position": [
        -120,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 150,
         "height": 60,
         "atlas": "CommonAtlas",
         "spriteName": "Button"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "SelectedSprite",
         "position": [
          0,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 150,
           "height": 60,
           "atlas": "CommonAtlas",
           "spriteName": "TabOn"
          }
         ]
        },
        {
         "name": "NoSelectedSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 150,
           "height": 60,
           "atlas": "CommonAtlas",
           "spriteName": "TabOff"
          }
         ]
        },
        {
         "name": "NameLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Guilds",
           "width": 140,
           "height": 32
          }
         ]
        }
       ]
      },
      {
       "name": "Tab5Button",
       "position": [
        40,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 150,
         "height": 60,
         "atlas": "CommonAtlas",
         "spriteName": "Button"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "SelectedSprite",
         "position": [
          0,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 150,
           "height": 60,
           "atlas": "CommonAtlas",
           "spriteName": "TabOn"
          }
         ]
        },
        {
         "name": "NoSelectedSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 150,
           "height": 60,
           "atlas": "CommonAtlas",
           "spriteName": "TabOff"
          }
         ]
        },
        {
         "name": "NameLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Cross-server",
           "width": 140,
           "height": 32
          }
         ]
        }
       ]
      },
      {
       "name": "Tab6Button",
       "position": [
        200,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 150,
         "height": 60,
         "atlas": "CommonAtlas",
         "spriteName": "Button"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "SelectedSprite",
         "position": [
          0,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 150,
           "height": 60,
           "atlas": "CommonAtlas",
           "spriteName": "TabOn"
          }
         ]
        },
        {
         "name": "NoSelectedSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 150,
           "height": 60,
           "atlas": "CommonAtlas",
           "spriteName": "TabOff"
          }
         ]
        },
        {
         "name": "NameLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "League",
           "width": 140,
           "height": 32
          }
         ]
        }
       ]
      },
      {
       "name": "Tab7Button",
       "position": [
        360,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 150,
         "height": 60,
         "atlas": "CommonAtlas",
         "spriteName": "Button"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "SelectedSprite",
         "position": [
          0,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 150,
           "height": 60,
           "atlas": "CommonAtlas",
           "spriteName": "TabOn"
          }
         ]
        },
        {
         "name": "NoSelectedSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 150,
           "height": 60,
           "atlas": "CommonAtlas",
           "spriteName": "TabOff"
          }
         ]
        },
        {
         "name": "NameLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Arena",
           "width": 140,
           "height": 32
          }
         ]
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "Top3Container",
   "position": [
    0,
    0,
    0
   ],
   "children": [
    {
     "name": "Top1Container",
     "position": [
      0,
      60,
      0
     ],
     "children": [
      {
       "name": "PlaceSprite",
       "position": [
        0,
        260,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 80,
         "atlas": "UI6Atlas",
         "spriteName": "RankUI_Head1_Bg3"
        }
       ]
      },
      {
       "name": "EmptyBody",
       "position": [
        0,
        0,
        0
       ],
       "active": false,
       "children": [
        {
         "name": "EmptySprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 300,
           "height": 420,
           "atlas": "UI6Atlas",
           "spriteName": "RankUI_Empty"
          }
         ]
        }
       ]
      },
      {
       "name": "InfoBody",
       "position": [
        0,
        0,
        0
       ],
       "children": [
        {
         "name": "PlayerTexture",
         "position": [
          0,
          80,
          0
         ],
         "components": [
          {
           "type": "UITexture",
           "width": 360,
           "height": 420
          }
         ]
        },
        {
         "name": "NameLabel",
         "position": [
          0,
          -160,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 240,
           "height": 32
          }
         ]
        },
        {
         "name": "LvLabel",
         "position": [
          0,
          -195,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 100,
           "height": 32
          }
         ]
        },
        {
         "name": "ValueBody",
         "position": [
          0,
          -230,
          0
         ],
         "children": [
          {
           "name": "ValueSprite",
           "position": [
            -80,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "atlas": "UI6Atlas"
            }
           ]
          },
          {
           "name": "ValueLabel",
           "position": [
            20,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 140,
             "height": 32
            }
           ]
          },
          {
           "name": "ValueNameLabel",
           "position": [
            0,
            -30,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 160,
             "height": 32
            }
           ]
          }
         ]
        },
        {
         "name": "SearchButton",
         "position": [
          130,
          -160,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 50,
           "height": 50,
           "atlas": "CommonAtlas",
           "spriteName": "Button"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ]
        },
        {
         "name": "Consortia",
         "position": [
          0,
          -195,
          0
         ],
         "active": false,
         "children": [
          {
           "name": "ConsortiaLevel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 32
            }
           ]
          },
          {
           "name": "IconScale",
           "position": [
            -80,
            0,
            0
           ],
           "children": [
            {
             "name": "ConsortiaIcon",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 60,
               "atlas": "Consortia2Atlas"
              }
             ]
            }
           ]
          },
          {
           "name": "Chairman",
           "position": [
            0,
            -30,
            0
           ],
           "children": [
            {
             "name": "ChairmanName",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 200,
               "height": 32
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "PvpLeagueBody",
         "position": [
          0,
          -270,
          0
         ],
         "active": false,
         "children": [
          {
           "name": "Icon",
           "position": [
            -60,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 60,
             "atlas": "Pvp3Atals"
            }
           ]
          },
          {
           "name": "PlayerStarContainer",
           "position": [
            -40,
            -30,
            0
           ],
           "active": false,
           "children": [
            {
             "name": "EnableStarContainer",
             "position": [
              0,
              0,
              0
             ],
             "children": [
              {
               "name": "StarBgSprite1",
               "position": [
                30,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 26,
                 "height": 26,
                 "atlas": "UI3Atlas",
                 "spriteName": "StarBg"
                }
               ]
              },
              {
               "name": "StarSprite1",
               "position": [
                30,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 26,
                 "height": 26,
                 "atlas": "UI3Atlas",
                 "spriteName": "Star"
                }
               ]
              },
              {
               "name": "StarBgSprite2",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 26,
                 "height": 26,
                 "atlas": "UI3Atlas",
                 "spriteName": "StarBg"
                }
               ]
              },
              {
               "name": "StarSprite2",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 26,
                 "height": 26,
                 "atlas": "UI3Atlas",
                 "spriteName": "Star"
                }
               ]
              },
              {
               "name": "StarBgSprite3",
               "position": [
                90,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 26,
                 "height": 26,
                 "atlas": "UI3Atlas",
                 "spriteName": "StarBg"
                }
               ]
              },
              {
               "name": "StarSprite3",
               "position": [
                90,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 26,
                 "height": 26,
                 "atlas": "UI3Atlas",
                 "spriteName": "Star"
                }
               ]
              },
              {
               "name": "StarBgSprite4",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 26,
                 "height": 26,
                 "atlas": "UI3Atlas",
                 "spriteName": "StarBg"
                }
               ]
              },
              {
               "name": "StarSprite4",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 26,
                 "height": 26,
                 "atlas": "UI3Atlas",
                 "spriteName": "Star"
                }
               ]
              },
              {
               "name": "StarBgSprite5",
               "position": [
                150,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 26,
                 "height": 26,
                 "atlas": "UI3Atlas",
                 "spriteName": "StarBg"
                }
               ]
              },
              {
               "name": "StarSprite5",
               "position": [
                150,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 26,
                 "height": 26,
                 "atlas": "UI3Atlas",
                 "spriteName": "Star"
                }
               ]
              }
             ]
            }
           ]
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "Top2Container",
     "position": [
      -420,
      60,
      0
     ],
     "children": [
      {
       "name": "PlaceSprite",
       "position": [
        0,
        260,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 80,
         "atlas": "UI6Atlas",
         "spriteName": "RankUI_Head2_Bg3"
        }
       ]
      },
      {
       "name": "EmptyBody",
       "position": [
        0,
        0,
        0
       ],
       "active": false,
       "children": [
        {
         "name": "EmptySprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 300,
           "height": 420,
           "atlas": "UI6Atlas",
           "spriteName": "RankUI_Empty"
          }
         ]
        }
       ]
      },
      {
       "name": "InfoBody",
       "position": [
        0,
        0,
        0
       ],
       "children": [
        {
         "name": "PlayerTexture",
         "position": [
          0,
          80,
          0
         ],
         "components": [
          {
           "type": "UITexture",
           "width": 360,
           "height": 420
          }
         ]
        },
        {
         "name": "NameLabel",
         "position": [
          0,
          -160,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 240,
           "height": 32
          }
         ]
        },
        {
         "name": "LvLabel",
         "position": [
          0,
          -195,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 100,
           "height": 32
          }
         ]
        },
        {
         "name": "ValueBody",
         "position": [
          0,
          -230,
          0
         ],
         "children": [
          {
           "name": "ValueSprite",
           "position": [
            -80,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "atlas": "UI6Atlas"
            }
           ]
          },
          {
           "name": "ValueLabel",
           "position": [
            20,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 140,
             "height": 32
            }
           ]
          },
          {
           "name": "ValueNameLabel",
           "position": [
            0,
            -30,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 160,
             "height": 32
            }
           ]
          }
         ]
        },
        {
         "name": "SearchButton",
         "position": [
          130,
          -160,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 50,
           "height": 50,
           "atlas": "CommonAtlas",
           "spriteName": "Button"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ]
        },
        {
         "name": "Consortia",
         "position": [
          0,
          -195,
          0
         ],
         "active": false,
         "children": [
          {
           "name": "ConsortiaLevel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 32
            }
           ]
          },
          {
           "name": "IconScale",
           "position": [
            -80,
            0,
            0
           ],
           "children": [
            {
             "name": "ConsortiaIcon",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 60,
               "atlas": "Consortia2Atlas"
              }
             ]
            }
           ]
          },
          {
           "name": "Chairman",
           "position": [
            0,
            -30,
            0
           ],
           "children": [
            {
             "name": "ChairmanName",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 200,
               "height": 32
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "PvpLeagueBody",
         "position": [
          0,
          -270,
          0
         ],
         "active": false,
         "children": [
          {
           "name": "Icon",
           "position": [
            -60,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 60,
             "atlas": "Pvp3Atals"
            }
           ]
          },
          {
           "name": "PlayerStarContainer",
           "position": [
            -40,
            -30,
            0
           ],
           "active": false,
           "children": [
            {
             "name": "EnableStarContainer",
             "position": [
              0,
              0,
              0
             ],
             "children": [
              {
               "name": "StarBgSprite1",
               "position": [
                30,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 26,
                 "height": 26,
                 "atlas": "UI3Atlas",
                 "spriteName": "StarBg"
                }
               ]
              },
              {
               "name": "StarSprite1",
               "position": [
                30,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 26,
                 "height": 26,
                 "atlas": "UI3Atlas",
                 "spriteName": "Star"
                }
               ]
              },
              {
               "name": "StarBgSprite2",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 26,
                 "height": 26,
                 "atlas": "UI3Atlas",
                 "spriteName": "StarBg"
                }
               ]
              },
              {
               "name": "StarSprite2",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 26,
                 "height": 26,
                 "atlas": "UI3Atlas",
                 "spriteName": "Star"
                }
               ]
              },
              {
               "name": "StarBgSprite3",
               "position": [
                90,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 26,
                 "height": 26,
                 "atlas": "UI3Atlas",
                 "spriteName": "StarBg"
                }
               ]
              },
              {
               "name": "StarSprite3",
               "position": [
                90,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 26,
                 "height": 26,
                 "atlas": "UI3Atlas",
                 "spriteName": "Star"
                }
               ]
              },
              {
               "name": "StarBgSprite4",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 26,
                 "height": 26,
                 "atlas": "UI3Atlas",
                 "spriteName": "StarBg"
                }
               ]
              },
              {
               "name": "StarSprite4",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 26,
                 "height": 26,
                 "atlas": "UI3Atlas",
                 "spriteName": "Star"
                }
               ]
              },
              {
               "name": "StarBgSprite5",
               "position": [
                150,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 26,
                 "height": 26,
                 "atlas": "UI3Atlas",
                 "spriteName": "StarBg"
                }
               ]
              },
              {
               "name": "StarSprite5",
               "position": [
                150,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 26,
                 "height": 26,
                 "atlas": "UI3Atlas",
                 "spriteName": "Star"
                }
               ]
              }
             ]
            }
           ]
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "Top3Container",
     "position": [
      420,
      60,
      0
     ],
     "children": [
      {
       "name": "PlaceSprite",
       "position": [
        0,
        260,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 80,
         "atlas": "UI6Atlas",
         "spriteName": "RankUI_Head3_Bg3"
        }
       ]
      },
      {
       "name": "EmptyBody",
       "position": [
        0,
        0,
        0
       ],
       "active": false,
       "children": [
        {
         "name": "EmptySprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 300,
           "height": 420,
           "atlas": "UI6Atlas",
           "spriteName": "RankUI_Empty"
          }
         ]
        }
       ]
      },
      {
       "name": "InfoBody",
       "position": [
        0,
        0,
        0
       ],
       "children": [
        {
         "name": "PlayerTexture",
         "position": [
          0,
          80,
          0
         ],
         "components": [
          {
           "type": "UITexture",
           "width": 360,
           "height": 420
          }
         ]
        },
        {
         "name": "NameLabel",
         "position": [
          0,
          -160,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 240,
           "height": 32
          }
         ]
        },
        {
         "name": "LvLabel",
         "position": [
          0,
          -195,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 100,
           "height": 32
          }
         ]
        },
        {
         "name": "ValueBody",
         "position": [
          0,
          -230,
          0
         ],
         "children": [
          {
           "name": "ValueSprite",
           "position": [
            -80,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "atlas": "UI6Atlas"
            }
           ]
          },
          {
           "name": "ValueLabel",
           "position": [
            20,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 140,
             "height": 32
            }
           ]
          },
          {
           "name": "ValueNameLabel",
           "position": [
            0,
            -30,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 160,
             "height": 32
            }
           ]
          }
         ]
        },
        {
         "name": "SearchButton",
         "position": [
          130,
          -160,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 50,
           "height": 50,
           "atlas": "CommonAtlas",
           "spriteName": "Button"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ]
        },
        {
         "name": "Consortia",
         "position": [
          0,
          -195,
          0
         ],
         "active": false,
         "children": [
          {
           "name": "ConsortiaLevel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 32
            }
           ]
          },
          {
           "name": "IconScale",
           "position": [
            -80,
            0,
            0
           ],
           "children": [
            {
             "name": "ConsortiaIcon",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 60,
               "atlas": "Consortia2Atlas"
              }
             ]
            }
           ]
          },
          {
           "name": "Chairman",
           "position": [
            0,
            -30,
            0
           ],
           "children": [
            {
             "name": "ChairmanName",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 200,
               "height": 32
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "PvpLeagueBody",
         "position": [
          0,
          -270,
          0
         ],
         "active": false,
         "children": [
          {
           "name": "Icon",
           "position": [
            -60,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 60,
             "atlas": "Pvp3Atals"
            }
           ]
          },
          {
           "name": "PlayerStarContainer",
           "position": [
            -40,
            -30,
            0
           ],
           "active": false,
           "children": [
            {
             "name": "EnableStarContainer",
             "position": [
              0,
              0,
              0
             ],
             "children": [
              {
               "name": "StarBgSprite1",
               "position": [
                30,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 26,
                 "height": 26,
                 "atlas": "UI3Atlas",
                 "spriteName": "StarBg"
                }
               ]
              },
              {
               "name": "StarSprite1",
               "position": [
                30,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 26,
                 "height": 26,
                 "atlas": "UI3Atlas",
                 "spriteName": "Star"
                }
               ]
              },
              {
               "name": "StarBgSprite2",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 26,
                 "height": 26,
                 "atlas": "UI3Atlas",
                 "spriteName": "StarBg"
                }
               ]
              },
              {
               "name": "StarSprite2",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 26,
                 "height": 26,
                 "atlas": "UI3Atlas",
                 "spriteName": "Star"
                }
               ]
              },
              {
               "name": "StarBgSprite3",
               "position": [
                90,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 26,
                 "height": 26,
                 "atlas": "UI3Atlas",
                 "spriteName": "StarBg"
                }
               ]
              },
              {
               "name": "StarSprite3",
               "position": [
                90,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 26,
                 "height": 26,
                 "atlas": "UI3Atlas",
                 "spriteName": "Star"
                }
               ]
              },
              {
               "name": "StarBgSprite4",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 26,
                 "height": 26,
                 "atlas": "UI3Atlas",
                 "spriteName": "StarBg"
                }
               ]
              },
              {
               "name": "StarSprite4",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 26,
                 "height": 26,
                 "atlas": "UI3Atlas",
                 "spriteName": "Star"
                }
               ]
              },
              {
               "name": "StarBgSprite5",
               "position": [
                150,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 26,
                 "height": 26,
                 "atlas": "UI3Atlas",
                 "spriteName": "StarBg"
                }
               ]
              },
              {
               "name": "StarSprite5",
               "position": [
                150,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 26,
                 "height": 26,
                 "atlas": "UI3Atlas",
                 "spriteName": "Star"
                }
               ]
              }
             ]
            }
           ]
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "RankGeneralButton",
     "position": [
      700,
      -300,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 200,
       "height": 70,
       "atlas": "CommonAtlas",
       "spriteName": "Button"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "Label",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "Full list",
         "width": 200,
         "height": 32
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "BottomContainer",
   "position": [
    0,
    -440,
    0
   ],
   "children": [
    {
     "name": "RankItem",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 1300,
       "height": 90,
       "atlas": "UI6Atlas",
       "spriteName": "RankUI_OwnBg"
      }
     ],
     "children": [
      {
       "name": "RankLabel",
       "position": [
        -560,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "----",
         "width": 100,
         "height": 32
        }
       ]
      },
      {
       "name": "HeadBgSprite",
       "position": [
        -440,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 80,
         "atlas": "UI1Atlas",
         "spriteName": "HeadBg"
        }
       ],
       "children": [
        {
         "name": "HeadSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 70,
           "height": 70,
           "atlas": "UI1Atlas"
          }
         ]
        }
       ]
      },
      {
       "name": "PlayerNameLabel",
       "position": [
        -280,
        10,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 220,
         "height": 32
        }
       ]
      },
      {
       "name": "PlayerLvLabel",
       "position": [
        -280,
        -20,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 120,
         "height": 32
        }
       ]
      },
      {
       "name": "Prestige",
       "position": [
        300,
        0,
        0
       ],
       "active": false,
       "children": [
        {
         "name": "PrestigeIcon",
         "position": [
          -40,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "atlas": "UI6Atlas"
          }
         ]
        },
        {
         "name": "PrestigeLabel",
         "position": [
          60,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 160,
           "height": 32
          }
         ]
        }
       ]
      },
      {
       "name": "Consortia",
       "position": [
        -300,
        0,
        0
       ],
       "active": false,
       "children": [
        {
         "name": "Info",
         "position": [
          0,
          0,
          0
         ],
         "active": false,
         "children": [
          {
           "name": "ConsortiaIcon",
           "position": [
            -100,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 60,
             "atlas": "Consortia2Atlas"
            }
           ]
          },
          {
           "name": "ConsortiaName",
           "position": [
            20,
            12,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 200,
             "height": 32
            }
           ]
          },
          {
           "name": "ChairmanName",
           "position": [
            20,
            -18,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 200,
             "height": 32
            }
           ]
          }
         ]
        },
        {
         "name": "NotJoinConsortiaLabel",
         "position": [
          0,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 300,
           "height": 32
          }
         ]
        }
       ]
      },
      {
       "name": "PvpLeagueBody",
       "position": [
        300,
        0,
        0
       ],
       "active": false,
       "children": [
        {
         "name": "Icon",
         "position": [
          -60,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 60,
           "atlas": "Pvp3Atals"
          }
         ]
        },
        {
         "name": "Name",
         "position": [
          20,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 30,
           "atlas": "Pvp3Atals"
          }
         ]
        },
        {
         "name": "PlayerStarContainer",
         "position": [
          -40,
          -30,
          0
         ],
         "active": false,
         "children": [
          {
           "name": "EnableStarContainer",
           "position": [
            0,
            0,
            0
           ],
           "children": [
            {
             "name": "StarBgSprite1",
             "position": [
              30,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 26,
               "height": 26,
               "atlas": "UI3Atlas",
               "spriteName": "StarBg"
              }
             ]
            },
            {
             "name": "StarSprite1",
             "position": [
              30,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 26,
               "height": 26,
               "atlas": "UI3Atlas",
               "spriteName": "Star"
              }
             ]
            },
            {
             "name": "StarBgSprite2",
             "position": [
              60,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 26,
               "height": 26,
               "atlas": "UI3Atlas",
               "spriteName": "StarBg"
              }
             ]
            },
            {
             "name": "StarSprite2",
             "position": [
              60,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 26,
               "height": 26,
               "atlas": "UI3Atlas",
               "spriteName": "Star"
              }
             ]
            },
            {
             "name": "StarBgSprite3",
             "position": [
              90,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 26,
               "height": 26,
               "atlas": "UI3Atlas",
               "spriteName": "StarBg"
              }
             ]
            },
            {
             "name": "StarSprite3",
             "position": [
              90,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 26,
               "height": 26,
               "atlas": "UI3Atlas",
               "spriteName": "Star"
              }
             ]
            },
            {
             "name": "StarBgSprite4",
             "position": [
              120,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 26,
               "height": 26,
               "atlas": "UI3Atlas",
               "spriteName": "StarBg"
              }
             ]
            },
            {
             "name": "StarSprite4",
             "position": [
              120,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 26,
               "height": 26,
               "atlas": "UI3Atlas",
               "spriteName": "Star"
              }
             ]
            },
            {
             "name": "StarBgSprite5",
             "position": [
              150,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 26,
               "height": 26,
               "atlas": "UI3Atlas",
               "spriteName": "StarBg"
              }
             ]
            },
            {
             "name": "StarSprite5",
             "position": [
              150,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 26,
               "height": 26,
               "atlas": "UI3Atlas",
               "spriteName": "Star"
              }
             ]
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "ArenaPvpLBody",
       "position": [
        300,
        0,
        0
       ],
       "active": false,
       "children": [
        {
         "name": "Value",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 160,
           "height": 32
          }
         ]
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
