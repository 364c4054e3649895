{
 "name": "TeamPetContainer",
 "components": [
  {
   "type": "UIWidget",
   "width": 720,
   "height": 130
  }
 ],
 "children": [
  {
   "name": "ScrollView",
   "components": [
    {
     "type": "UIPanel",
     "depth": 1,
     "clipping": "SoftClip",
     "clipSize": [
      720,
      130
     ]
    },
    {
     "type": "UIScrollView",
     "movement": "Horizontal"
    }
   ],
   "children": [
    {
     "name": "Grid",
     "position": [
      -300,
      0,
      0
     ],
     "components": [
      {
       "type": "UIGrid",
       "arrangement": "Horizontal",
       "sorting": "Alphabetic",
       "cellWidth": 120,
       "cellHeight": 120
      }
     ],
     "children": [
      {
       "name": "PetButton1",
       "components": [
        {
         "type": "UIWidget",
         "width": 110,
         "height": 110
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
         "name": "BgSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "depth": 1,
           "atlas": "UI2Atlas",
           "spriteName": "JLJM_PetBg_Empty"
          }
         ]
        },
        {
         "name": "SelectedSprite",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 116,
           "height": 116,
           "depth": 2,
           "atlas": "UI1Atlas",
           "spriteName": "Selected"
          }
         ]
        },
        {
         "name": "PetSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 3
          }
         ]
        },
        {
         "name": "StarSprite",
         "position": [
          0,
          -45,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 16,
           "depth": 5,
           "atlas": "UI17Atlas"
          }
         ]
        },
        {
         "name": "LvLabel",
         "position": [
          0,
          42,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 24,
           "fontSize": 18,
           "depth": 6
          }
         ]
        },
        {
         "name": "RankSprite",
         "position": [
          -40,
          40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 28,
           "height": 28,
           "depth": 6,
           "atlas": "UI17Atlas"
          }
         ]
        },
        {
         "name": "LockSprite",
         "active": false,
         "position": [
          40,
          -40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 24,
           "height": 28,
           "depth": 6,
           "atlas": "UI1Atlas",
           "spriteName": "Lock"
          }
         ]
        },
        {
         "name": "EggTimeLabel",
         "active": false,
         "position": [
          0,
          -30,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 100,
           "height": 24,
           "fontSize": 16,
           "depth": 6
          }
         ]
        },
        {
         "name": "RedSprite",
         "active": false,
         "position": [
          45,
          45,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 20,
           "height": 20,
           "depth": 7,
           "atlas": "UI1Atlas",
           "spriteName": "RedPoint"
          }
         ]
        }
       ]
      },
      {
       "name": "PetButton2",
       "components": [
        {
         "type": "UIWidget",
         "width": 110,
         "height": 110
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
         "name": "BgSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "depth": 1,
           "atlas": "UI2Atlas",
           "spriteName": "JLJM_PetBg_Empty"
          }
         ]
        },
        {
         "name": "SelectedSprite",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 116,
           "height": 116,
           "depth": 2,
           "atlas": "UI1Atlas",
           "spriteName": "Selected"
          }
         ]
        },
        {
         "name": "PetSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 3
          }
         ]
        },
        {
         "name": "StarSprite",
         "position": [
          0,
          -45,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 16,
           "depth": 5,
           "atlas": "UI17Atlas"
          }
         ]
        },
        {
         "name": "LvLabel",
         "position": [
          0,
          42,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 24,
           "fontSize": 18,
           "depth": 6
          }
         ]
        },
        {
         "name": "RankSprite",
         "position": [
          -40,
          40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 28,
           "height": 28,
           "depth": 6,
           "atlas": "UI17Atlas"
          }
         ]
        },
        {
         "name": "LockSprite",
         "active": false,
         "position": [
          40,
          -40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 24,
           "height": 28,
           "depth": 6,
           "atlas": "UI1Atlas",
           "spriteName": "Lock"
          }
         ]
        },
        {
         "name": "EggTimeLabel",
         "active": false,
         "position": [
          0,
          -30,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 100,
           "height": 24,
           "fontSize": 16,
           "depth": 6
          }
         ]
        },
        {
         "name": "RedSprite",
         "active": false,
         "position": [
          45,
          45,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 20,
           "height": 20,
           "depth": 7,
           "atlas": "UI1Atlas",
           "spriteName": "RedPoint"
          }
         ]
        }
       ]
      },
      {
       "name": "PetButton3",
       "components": [
        {
         "type": "UIWidget",
         "width": 110,
         "height": 110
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
         "name": "BgSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "depth": 1,
           "atlas": "UI2Atlas",
           "spriteName": "JLJM_PetBg_Empty"
          }
         ]
        },
        {
         "name": "SelectedSprite",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 116,
           "height": 116,
           "depth": 2,
           "atlas": "UI1Atlas",
           "spriteName": "Selected"
          }
         ]
        },
        {
         "name": "PetSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 3
          }
         ]
        },
        {
         "name": "StarSprite",
         "position": [
          0,
          -45,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 16,
           "depth": 5,
           "atlas": "UI17Atlas"
          }
         ]
        },
        {
         "name": "LvLabel",
         "position": [
          0,
          42,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 24,
           "fontSize": 18,
           "depth": 6
          }
         ]
        },
        {
         "name": "RankSprite",
         "position": [
          -40,
          40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 28,
           "height": 28,
           "depth": 6,
           "atlas": "UI17Atlas"
          }
         ]
        },
        {
         "name": "LockSprite",
         "active": false,
         "position": [
          40,
          -40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 24,
           "height": 28,
           "depth": 6,
           "atlas": "UI1Atlas",
           "spriteName": "Lock"
          }
         ]
        },
        {
         "name": "EggTimeLabel",
         "active": false,
         "position": [
          0,
          -30,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 100,
           "height": 24,
           "fontSize": 16,
           "depth": 6
          }
         ]
        },
        {
         "name": "RedSprite",
         "active": false,
         "position": [
          45,
          45,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 20,
           "height": 20,
           "depth": 7,
           "atlas": "UI1Atlas",
           "spriteName": "RedPoint"
          }
         ]
        }
       ]
      },
      {
       "name": "PetButton4",
       "components": [
        {
         "type": "UIWidget",
         "width": 110,
         "height": 110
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
         "name": "BgSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "depth": 1,
           "atlas": "UI2Atlas",
           "spriteName": "JLJM_PetBg_Empty"
          }
         ]
        },
        {
         "name": "SelectedSprite",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 116,
           "height": 116,
           "depth": 2,
           "atlas": "UI1Atlas",
           "spriteName": "Selected"
          }
         ]
        },
        {
         "name": "PetSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 3
          }
         ]
        },
        {
         "name": "StarSprite",
         "position": [
          0,
          -45,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 16,
           "depth": 5,
           "atlas": "UI17Atlas"
          }
         ]
        },
        {
         "name": "LvLabel",
         "position": [
          0,
          42,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 24,
           "fontSize": 18,
           "depth": 6
          }
         ]
        },
        {
         "name": "RankSprite",
         "position": [
          -40,
          40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 28,
           "height": 28,
           "depth": 6,
           "atlas": "UI17Atlas"
          }
         ]
        },
        {
         "name": "LockSprite",
         "active": false,
         "position": [
          40,
          -40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 24,
           "height": 28,
           "depth": 6,
           "atlas": "UI1Atlas",
           "spriteName": "Lock"
          }
         ]
        },
        {
         "name": "EggTimeLabel",
         "active": false,
         "position": [
          0,
          -30,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 100,
           "height": 24,
           "fontSize": 16,
           "depth": 6
          }
         ]
        },
        {
         "name": "RedSprite",
         "active": false,
         "position": [
          45,
          45,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 20,
           "height": 20,
           "depth": 7,
           "atlas": "UI1Atlas",
           "spriteName": "RedPoint"
          }
         ]
        }
       ]
      },
      {
       "name": "PetButton5",
       "components": [
        {
         "type": "UIWidget",
         "width": 110,
         "height": 110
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
         "name": "BgSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "depth": 1,
           "atlas": "UI2Atlas",
           "spriteName": "JLJM_PetBg_Empty"
          }
         ]
        },
        {
         "name": "SelectedSprite",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 116,
           "height": 116,
           "depth": 2,
           "atlas": "UI1Atlas",
           "spriteName": "Selected"
          }
         ]
        },
        {
         "name": "PetSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 3
          }
         ]
        },
        {
         "name": "StarSprite",
         "position": [
          0,
          -45,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 16,
           "depth": 5,
           "atlas": "UI17Atlas"
          }
         ]
        },
        {
         "name": "LvLabel",
         "position": [
          0,
          42,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 24,
           "fontSize": 18,
           "depth": 6
          }
         ]
        },
        {
         "name": "RankSprite",
         "position": [
          -40,
          40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 28,
           "height": 28,
           "depth": 6,
           "atlas": "UI17Atlas"
          }
         ]
        },
        {
         "name": "LockSprite",
         "active": false,
         "position": [
          40,
          -40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 24,
           "height": 28,
           "depth": 6,
           "atlas": "UI1Atlas",
           "spriteName": "Lock"
          }
         ]
        },
        {
         "name": "EggTimeLabel",
         "active": false,
         "position": [
          0,
          -30,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 100,
           "height": 24,
           "fontSize": 16,
           "depth": 6
          }
         ]
        },
        {
         "name": "RedSprite",
         "active": false,
         "position": [
          45,
          45,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 20,
           "height": 20,
           "depth": 7,
           "atlas": "UI1Atlas",
           "spriteName": "RedPoint"
          }
         ]
        }
       ]
      },
      {
       "name": "PetButton6",
       "components": [
        {
         "type": "UIWidget",
         "width": 110,
         "height": 110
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
         "name": "BgSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "depth": 1,
           "atlas": "UI2Atlas",
           "spriteName": "JLJM_PetBg_Empty"
          }
         ]
        },
        {
         "name": "SelectedSprite",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 116,
           "height": 116,
           "depth": 2,
           "atlas": "UI1Atlas",
           "spriteName": "Selected"
          }
         ]
        },
        {
         "name": "PetSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 3
          }
         ]
        },
        {
         "name": "StarSprite",
         "position": [
          0,
          -45,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 16,
           "depth": 5,
           "atlas": "UI17Atlas"
          }
         ]
        },
        {
         "name": "LvLabel",
         "position": [
          0,
          42,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 24,
           "fontSize": 18,
           "depth": 6
          }
         ]
        },
        {
         "name": "RankSprite",
         "position": [
          -40,
          40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 28,
           "height": 28,
           "depth": 6,
           "atlas": "UI17Atlas"
          }
         ]
        },
        {
         "name": "LockSprite",
         "active": false,
         "position": [
          40,
          -40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 24,
           "height": 28,
           "depth": 6,
           "atlas": "UI1Atlas",
           "spriteName": "Lock"
          }
         ]
        },
        {
         "name": "EggTimeLabel",
         "active": false,
         "position": [
          0,
          -30,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 100,
           "height": 24,
           "fontSize": 16,
           "depth": 6
          }
         ]
        },
        {
         "name": "RedSprite",
         "active": false,
         "position": [
          45,
          45,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 20,
           "height": 20,
           "depth": 7,
           "atlas": "UI1Atlas",
           "spriteName": "RedPoint"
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
