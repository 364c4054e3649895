{
 "name": "SelectPetByBagUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 40
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
  }
 ],
 "children": [
  {
   "name": "Container",
   "children": [
    {
     "name": "BgContainer",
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
       "name": "CloseButton",
       "position": [
        340,
        300,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 60,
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
       ]
      }
     ]
    },
    {
     "name": "SortTitleLabel",
     "position": [
      200,
      300,
      0
     ],
     "children": [
      {
       "name": "SortButton",
       "components": [
        {
         "type": "UISprite",
         "width": 180,
         "height": 50,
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
         "name": "SortLabel",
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
      },
      {
       "name": "Container",
       "active": false,
       "position": [
        0,
        -40,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 220,
         "depth": 4
        }
       ],
       "children": [
        {
         "name": "SortButton1",
         "position": [
          0,
          -60,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 50,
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
             "width": 140,
             "height": 30,
             "fontSize": 20,
             "depth": 5
            }
           ]
          }
         ]
        },
        {
         "name": "SortButton2",
         "position": [
          0,
          -120,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 50,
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
             "width": 140,
             "height": 30,
             "fontSize": 20,
             "depth": 5
            }
           ]
          }
         ]
        },
        {
         "name": "SortButton3",
         "position": [
          0,
          -180,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 50,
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
             "width": 140,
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
     ]
    },
    {
     "name": "PetScrollView",
     "components": [
      {
       "type": "UIPanel",
       "depth": 1,
       "clipping": "SoftClip",
       "clipSize": [
        660,
        440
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
        165,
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
       ]
      },
      {
       "name": "PetButton",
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
         "name": "BgSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 1,
           "atlas": "UI2Atlas",
           "spriteName": "JLJM_Icon_Bg2"
          }
         ]
        },
        {
         "name": "PetSprite",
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
         "name": "StarSprite",
         "position": [
          0,
          -40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 16,
           "depth": 4,
           "atlas": "UI17Atlas",
           "spriteName": "XXXG_hui1"
          }
         ]
        },
        {
         "name": "LvLabel",
         "position": [
          0,
          36,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 24,
           "fontSize": 18,
           "depth": 5
          }
         ]
        },
        {
         "name": "RankSprite",
         "position": [
          -36,
          36,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 28,
           "height": 28,
           "depth": 5,
           "atlas": "UI17Atlas"
          }
         ]
        },
        {
         "name": "QualitySprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 1
          }
         ]
        },
        {
         "name": "MarkSprite",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "depth": 7,
           "atlas": "UI1Atlas",
           "spriteName": "Mark"
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "OKButton",
     "position": [
      0,
      -300,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 200,
       "height": 70,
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
         "fontSize": 24,
         "depth": 5
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
