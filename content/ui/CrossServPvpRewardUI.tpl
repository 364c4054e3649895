{
 "name": "CrossServPvpRewardUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 78
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
  }
 ],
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
       "depth": 0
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
     "name": "Bg",
     "components": [
      {
       "type": "UISprite",
       "width": 1100,
       "height": 820,
       "depth": 1,
       "atlas": "CommonAtlas",
       "spriteName": "PanelBg"
      }
     ]
    },
    {
     "name": "TitleLabel",
     "components": [
      {
       "type": "UILabel",
       "width": 400,
       "height": 40,
       "depth": 3,
       "text": "Cross-server point rewards"
      }
     ]
    },
    {
     "name": "CloseButton",
     "components": [
      {
       "type": "UISprite",
       "width": 60,
       "height": 60,
       "depth": 4,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonClose"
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
     "name": "NewLabel",
     "components": [
      {
       "type": "UILabel",
       "width": 200,
       "height": 30,
       "depth": 4,
       "text": "My points"
      }
     ],
     "children": [
      {
       "name": "Num",
       "components": [
        {
         "type": "UILabel",
         "width": 120,
         "height": 30,
         "depth": 5,
         "text": ""
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "RewardScrollView",
   "components": [
    {
     "type": "UIPanel",
     "depth": 61,
     "clipping": "SoftClip",
     "clipCenter": [
      0,
      0
     ],
     "clipSize": [
      1020,
      600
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
     "components": [
      {
       "type": "UIGrid",
       "arrangement": "Vertical",
       "cellHeight": 160,
       "cellWidth": 1000,
       "sorting": "None"
      }
     ]
    },
    {
     "name": "RewardWidget",
     "components": [
      {
       "type": "UIWidget",
       "width": 1000,
       "height": 150,
       "depth": 62
      }
     ],
     "children": [
      {
       "name": "RankMarkContainer",
       "children": [
        {
         "name": "Time",
         "components": [
          {
           "type": "UILabel",
           "width": 300,
           "height": 30,
           "depth": 63,
           "text": ""
          }
         ]
        },
        {
         "name": "Point",
         "components": [
          {
           "type": "UILabel",
           "width": 120,
           "height": 30,
           "depth": 63,
           "text": "Points"
          }
         ],
         "children": [
          {
           "name": "Value",
           "components": [
            {
             "type": "UILabel",
             "width": 160,
             "height": 30,
             "depth": 63,
             "text": ""
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "RwdItemContainer",
       "children": [
        {
         "name": "ScrollView",
         "components": [
          {
           "type": "UIPanel",
           "depth": 63,
           "clipping": "SoftClip",
           "clipCenter": [
            0,
            0
           ],
           "clipSize": [
            620,
            110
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
           "components": [
            {
             "type": "UIGrid",
             "arrangement": "Horizontal",
             "cellHeight": 100,
             "cellWidth": 100,
             "sorting": "Alphabetic"
            }
           ],
           "children": [
            {
             "name": "ItemWidget1",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 64,
               "atlas": "CommonAtlas",
               "spriteName": "ItemBg"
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
               "name": "ItemSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 80,
                 "height": 80,
                 "depth": 65,
                 "atlas": "CommonAtlas",
                 "spriteName": ""
                }
               ]
              },
              {
               "name": "NumberLabel",
               "components": [
                {
                 "type": "UILabel",
                 "width": 60,
                 "height": 24,
                 "depth": 66,
                 "text": ""
                }
               ]
              }
             ]
            },
            {
             "name": "ItemWidget2",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 64,
               "atlas": "CommonAtlas",
               "spriteName": "ItemBg"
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
               "name": "ItemSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 80,
                 "height": 80,
                 "depth": 65,
                 "atlas": "CommonAtlas",
                 "spriteName": ""
                }
               ]
              },
              {
               "name": "NumberLabel",
               "components": [
                {
                 "type": "UILabel",
                 "width": 60,
                 "height": 24,
                 "depth": 66,
                 "text": ""
                }
               ]
              }
             ]
            },
            {
             "name": "ItemWidget3",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 64,
               "atlas": "CommonAtlas",
               "spriteName": "ItemBg"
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
               "name": "ItemSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 80,
                 "height": 80,
                 "depth": 65,
                 "atlas": "CommonAtlas",
                 "spriteName": ""
                }
               ]
              },
              {
               "name": "NumberLabel",
               "components": [
                {
                 "type": "UILabel",
                 "width": 60,
                 "height": 24,
                 "depth": 66,
                 "text": ""
                }
               ]
              }
             ]
            },
            {
             "name": "ItemWidget4",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 64,
               "atlas": "CommonAtlas",
               "spriteName": "ItemBg"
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
               "name": "ItemSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 80,
                 "height": 80,
                 "depth": 65,
                 "atlas": "CommonAtlas",
                 "spriteName": ""
                }
               ]
              },
              {
               "name": "NumberLabel",
               "components": [
                {
                 "type": "UILabel",
                 "width": 60,
                 "height": 24,
                 "depth": 66,
                 "text": ""
                }
               ]
              }
             ]
            },
            {
             "name": "ItemWidget5",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 64,
               "atlas": "CommonAtlas",
               "spriteName": "ItemBg"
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
               "name": "ItemSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 80,
                 "height": 80,
                 "depth": 65,
                 "atlas": "CommonAtlas",
                 "spriteName": ""
                }
               ]
              },
              {
               "name": "NumberLabel",
               "components": [
                {
                 "type": "UILabel",
                 "width": 60,
                 "height": 24,
                 "depth": 66,
                 "text": ""
                }
               ]
              }
             ]
            },
            {
             "name": "ItemWidget6",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 64,
               "atlas": "CommonAtlas",
               "spriteName": "ItemBg"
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
               "name": "ItemSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 80,
                 "height": 80,
                 "depth": 65,
                 "atlas": "CommonAtlas",
                 "spriteName": ""
                }
               ]
              },
              {
               "name": "NumberLabel",
               "components": [
                {
                 "type": "UILabel",
                 "width": 60,
                 "height": 24,
                 "depth": 66,
                 "text": ""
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
    }
   ]
  }
 ]
}
