{
 "name": "ItemGiftBagUseUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 45
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
  }
 ],
 "children": [
  {
   "name": "BlurButton",
   "components": [
    {
     "type": "UIWidget",
     "width": 1920,
     "height": 1080,
     "depth": -1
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
   "name": "BgSprite",
   "components": [
    {
     "type": "UISprite",
     "width": 760,
     "height": 520,
     "depth": 0,
     "atlas": "CommonAtlas",
     "spriteName": "ItemBg"
    }
   ]
  },
  {
   "name": "Container",
   "children": [
    {
     "name": "ScrollView",
     "components": [
      {
       "type": "UIPanel",
       "depth": 1,
       "clipping": "SoftClip",
       "clipSize": [
        700,
        360
       ]
      },
      {
       "type": "UIScrollView",
       "movement": "Vertical"
      }
     ],
     "children": [
      {
       "name": "Grid",
       "position": [
        -275,
        120,
        0
       ],
       "components": [
        {
         "type": "UIGrid",
         "arrangement": "Horizontal",
         "sorting": "Alphabetic",
         "cellWidth": 110,
         "cellHeight": 110,
         "maxPerLine": 6
        }
       ],
       "children": [
        {
         "name": "ItemWidget1",
         "components": [
          {
           "type": "UIWidget",
           "width": 110,
           "height": 110
          }
         ],
         "children": [
          {
           "name": "RwdItemButton",
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100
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
             "name": "IconSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 2
              }
             ]
            },
            {
             "name": "NumLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 30,
               "fontSize": 20,
               "depth": 5
              }
             ],
             "position": [
              30,
              -36,
              0
             ]
            }
           ]
          },
          {
           "name": "CheckSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 6,
             "atlas": "CommonAtlas",
             "spriteName": "CheckMark"
            }
           ]
          }
         ]
        },
        {
         "name": "ItemWidget2",
         "components": [
          {
           "type": "UIWidget",
           "width": 110,
           "height": 110
          }
         ],
         "children": [
          {
           "name": "RwdItemButton",
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100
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
             "name": "IconSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 2
              }
             ]
            },
            {
             "name": "NumLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 30,
               "fontSize": 20,
               "depth": 5
              }
             ],
             "position": [
              30,
              -36,
              0
             ]
            }
           ]
          },
          {
           "name": "CheckSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 6,
             "atlas": "CommonAtlas",
             "spriteName": "CheckMark"
            }
           ]
          }
         ]
        },
        {
         "name": "ItemWidget3",
         "components": [
          {
           "type": "UIWidget",
           "width": 110,
           "height": 110
          }
         ],
         "children": [
          {
           "name": "RwdItemButton",
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100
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
             "name": "IconSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 2
              }
             ]
            },
            {
             "name": "NumLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 30,
               "fontSize": 20,
               "depth": 5
              }
             ],
             "position": [
              30,
              -36,
              0
             ]
            }
           ]
          },
          {
           "name": "CheckSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 6,
             "atlas": "CommonAtlas",
             "spriteName": "CheckMark"
            }
           ]
          }
         ]
        },
        {
         "name": "ItemWidget4",
         "components": [
          {
           "type": "UIWidget",
           "width": 110,
           "height": 110
          }
         ],
         "children": [
          {
           "name": "RwdItemButton",
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100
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
             "name": "IconSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 2
              }
             ]
            },
            {
             "name": "NumLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 30,
               "fontSize": 20,
               "depth": 5
              }
             ],
             "position": [
              30,
              -36,
              0
             ]
            }
           ]
          },
          {
           "name": "CheckSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 6,
             "atlas": "CommonAtlas",
             "spriteName": "CheckMark"
            }
           ]
          }
         ]
        },
        {
         "name": "ItemWidget5",
         "components": [
          {
           "type": "UIWidget",
           "width": 110,
           "height": 110
          }
         ],
         "children": [
          {
           "name": "RwdItemButton",
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100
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
             "name": "IconSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 2
              }
             ]
            },
            {
             "name": "NumLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 30,
               "fontSize": 20,
               "depth": 5
              }
             ],
             "position": [
              30,
              -36,
              0
             ]
            }
           ]
          },
          {
           "name": "CheckSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 6,
             "atlas": "CommonAtlas",
             "spriteName": "CheckMark"
            }
           ]
          }
         ]
        },
        {
         "name": "ItemWidget6",
         "components": [
          {
           "type": "UIWidget",
           "width": 110,
           "height": 110
          }
         ],
         "children": [
          {
           "name": "RwdItemButton",
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100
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
             "name": "IconSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 2
              }
             ]
            },
            {
             "name": "NumLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 30,
               "fontSize": 20,
               "depth": 5
              }
             ],
             "position": [
              30,
              -36,
              0
             ]
            }
           ]
          },
          {
           "name": "CheckSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 6,
             "atlas": "CommonAtlas",
             "spriteName": "CheckMark"
            }
           ]
          }
         ]
        },
        {
         "name": "ItemWidget7",
         "components": [
          {
           "type": "UIWidget",
           "width": 110,
           "height": 110
          }
         ],
         "children": [
          {
           "name": "RwdItemButton",
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100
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
             "name": "IconSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 2
              }
             ]
            },
            {
             "name": "NumLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 30,
               "fontSize": 20,
               "depth": 5
              }
             ],
             "position": [
              30,
              -36,
              0
             ]
            }
           ]
          },
          {
           "name": "CheckSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 6,
             "atlas": "CommonAtlas",
             "spriteName": "CheckMark"
            }
           ]
          }
         ]
        },
        {
         "name": "ItemWidget8",
         "components": [
          {
           "type": "UIWidget",
           "width": 110,
           "height": 110
          }
         ],
         "children": [
          {
           "name": "RwdItemButton",
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100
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
             "name": "IconSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 2
              }
             ]
            },
            {
             "name": "NumLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 30,
               "fontSize": 20,
               "depth": 5
              }
             ],
             "position": [
              30,
              -36,
              0
             ]
            }
           ]
          },
          {
           "name": "CheckSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 6,
             "atlas": "CommonAtlas",
             "spriteName": "CheckMark"
            }
           ]
          }
         ]
        },
        {
         "name": "ItemWidget9",
         "components": [
          {
           "type": "UIWidget",
           "width": 110,
           "height": 110
          }
         ],
         "children": [
          {
           "name": "RwdItemButton",
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100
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
             "name": "IconSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 2
              }
             ]
            },
            {
             "name": "NumLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 30,
               "fontSize": 20,
               "depth": 5
              }
             ],
             "position": [
              30,
              -36,
              0
             ]
            }
           ]
          },
          {
           "name": "CheckSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 6,
             "atlas": "CommonAtlas",
             "spriteName": "CheckMark"
            }
           ]
          }
         ]
        },
        {
         "name": "ItemWidget10",
         "components": [
          {
           "type": "UIWidget",
           "width": 110,
           "height": 110
          }
         ],
         "children": [
          {
           "name": "RwdItemButton",
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100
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
             "name": "IconSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 2
              }
             ]
            },
            {
             "name": "NumLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 30,
               "fontSize": 20,
               "depth": 5
              }
             ],
             "position": [
              30,
              -36,
              0
             ]
            }
           ]
          },
          {
           "name": "CheckSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 6,
             "atlas": "CommonAtlas",
             "spriteName": "CheckMark"
            }
           ]
          }
         ]
        },
        {
         "name": "ItemWidget11",
         "components": [
          {
           "type": "UIWidget",
           "width": 110,
           "height": 110
          }
         ],
         "children": [
          {
           "name": "RwdItemButton",
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100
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
             "name": "IconSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 2
              }
             ]
            },
            {
             "name": "NumLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 30,
               "fontSize": 20,
               "depth": 5
              }
             ],
             "position": [
              30,
              -36,
              0
             ]
            }
           ]
          },
          {
           "name": "CheckSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 6,
             "atlas": "CommonAtlas",
             "spriteName": "CheckMark"
            }
           ]
          }
         ]
        },
        {
         "name": "ItemWidget12",
         "components": [
          {
           "type": "UIWidget",
           "width": 110,
           "height": 110
          }
         ],
         "children": [
          {
           "name": "RwdItemButton",
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100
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
             "name": "IconSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 2
              }
             ]
            },
            {
             "name": "NumLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 30,
               "fontSize": 20,
               "depth": 5
              }
             ],
             "position": [
              30,
              -36,
              0
             ]
            }
           ]
          },
          {
           "name": "CheckSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 6,
             "atlas": "CommonAtlas",
             "spriteName": "CheckMark"
            }
           ]
          }
         ]
        },
        {
         "name": "ItemWidget13",
         "components": [
          {
           "type": "UIWidget",
           "width": 110,
           "height": 110
          }
         ],
         "children": [
          {
           "name": "RwdItemButton",
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100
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
             "name": "IconSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 2
              }
             ]
            },
            {
             "name": "NumLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 30,
               "fontSize": 20,
               "depth": 5
              }
             ],
             "position": [
              30,
              -36,
              0
             ]
            }
           ]
          },
          {
           "name": "CheckSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 6,
             "atlas": "CommonAtlas",
             "spriteName": "CheckMark"
            }
           ]
          }
         ]
        },
        {
         "name": "ItemWidget14",
         "components": [
          {
           "type": "UIWidget",
           "width": 110,
           "height": 110
          }
         ],
         "children": [
          {
           "name": "RwdItemButton",
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100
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
             "name": "IconSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 2
              }
             ]
            },
            {
             "name": "NumLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 30,
               "fontSize": 20,
               "depth": 5
              }
             ],
             "position": [
              30,
              -36,
              0
             ]
            }
           ]
          },
          {
           "name": "CheckSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 6,
             "atlas": "CommonAtlas",
             "spriteName": "CheckMark"
            }
           ]
          }
         ]
        },
        {
         "name": "ItemWidget15",
         "components": [
          {
           "type": "UIWidget",
           "width": 110,
           "height": 110
          }
         ],
         "children": [
          {
           "name": "RwdItemButton",
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100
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
             "name": "IconSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 2
              }
             ]
            },
            {
             "name": "NumLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 30,
               "fontSize": 20,
               "depth": 5
              }
             ],
             "position": [
              30,
              -36,
              0
             ]
            }
           ]
          },
          {
           "name": "CheckSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 6,
             "atlas": "CommonAtlas",
             "spriteName": "CheckMark"
            }
           ]
          }
         ]
        },
        {
         "name": "ItemWidget16",
         "components": [
          {
           "type": "UIWidget",
           "width": 110,
           "height": 110
          }
         ],
         "children": [
          {
           "name": "RwdItemButton",
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100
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
             "name": "IconSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 2
              }
             ]
            },
            {
             "name": "NumLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 30,
               "fontSize": 20,
               "depth": 5
              }
             ],
             "position": [
              30,
              -36,
              0
             ]
            }
           ]
          },
          {
           "name": "CheckSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 6,
             "atlas": "CommonAtlas",
             "spriteName": "CheckMark"
            }
           ]
          }
         ]
        },
        {
         "name": "ItemWidget17",
         "components": [
          {
           "type": "UIWidget",
           "width": 110,
           "height": 110
          }
         ],
         "children": [
          {
           "name": "RwdItemButton",
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100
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
             "name": "IconSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 2
              }
             ]
            },
            {
             "name": "NumLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 30,
               "fontSize": 20,
               "depth": 5
              }
             ],
             "position": [
              30,
              -36,
              0
             ]
            }
           ]
          },
          {
           "name": "CheckSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 6,
             "atlas": "CommonAtlas",
             "spriteName": "CheckMark"
            }
           ]
          }
         ]
        },
        {
         "name": "ItemWidget18",
         "components": [
          {
           "type": "UIWidget",
           "width": 110,
           "height": 110
          }
         ],
         "children": [
          {
           "name": "RwdItemButton",
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100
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
             "name": "IconSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 2
              }
             ]
            },
            {
             "name": "NumLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 30,
               "fontSize": 20,
               "depth": 5
              }
             ],
             "position": [
              30,
              -36,
              0
             ]
            }
           ]
          },
          {
           "name": "CheckSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 6,
             "atlas": "CommonAtlas",
             "spriteName": "CheckMark"
            }
           ]
          }
         ]
        },
        {
         "name": "ItemWidget19",
         "components": [
          {
           "type": "UIWidget",
           "width": 110,
           "height": 110
          }
         ],
         "children": [
          {
           "name": "RwdItemButton",
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100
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
             "name": "IconSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 2
              }
             ]
            },
            {
             "name": "NumLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 30,
               "fontSize": 20,
               "depth": 5
              }
             ],
             "position": [
              30,
              -36,
              0
             ]
            }
           ]
          },
          {
           "name": "CheckSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 6,
             "atlas": "CommonAtlas",
             "spriteName": "CheckMark"
            }
           ]
          }
         ]
        },
        {
         "name": "ItemWidget20",
         "components": [
          {
           "type": "UIWidget",
           "width": 110,
           "height": 110
          }
         ],
         "children": [
          {
           "name": "RwdItemButton",
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100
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
             "name": "IconSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 2
              }
             ]
            },
            {
             "name": "NumLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 30,
               "fontSize": 20,
               "depth": 5
              }
             ],
             "position": [
              30,
              -36,
              0
             ]
            }
           ]
          },
          {
           "name": "CheckSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 6,
             "atlas": "CommonAtlas",
             "spriteName": "CheckMark"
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
   "name": "OkButton",
   "position": [
    0,
    -210,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 180,
     "height": 60,
     "depth": 3,
     "atlas": "CommonAtlas",
     "spriteName": "ButtonYellow"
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
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 30,
       "fontSize": 20,
       "depth": 5
      }
     ]
    }
   ]
  }
 ]
}
