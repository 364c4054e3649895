{
 "name": "ArenaWeeklyRewardUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 77
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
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
     "name": "BlurButton",
     "position": [
      0,
      0,
      0
     ],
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
     "position": [
      0,
      0,
      0
     ],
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
     "position": [
      0,
      370,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 400,
       "height": 40,
       "depth": 3,
       "text": "Weekly rewards"
      }
     ]
    },
    {
     "name": "CloseButton",
     "position": [
      510,
      370,
      0
     ],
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
     "name": "BlueSprite",
     "position": [
      0,
      330,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 600,
       "height": 50,
       "depth": 3,
       "atlas": "CommonAtlas",
       "spriteName": "TitleBar"
      }
     ],
     "children": [
      {
       "name": "Label",
       "position": [
        -60,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 200,
         "height": 30,
         "depth": 4,
         "text": "My place"
        }
       ],
       "children": [
        {
         "name": "Num",
         "position": [
          140,
          0,
          0
         ],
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
    }
   ]
  },
  {
   "name": "RewardScrollView",
   "position": [
    5,
    -75,
    0
   ],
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
     "position": [
      0,
      220,
      0
     ],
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
     "position": [
      0,
      0,
      0
     ],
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
       "position": [
        -400,
        0,
        0
       ],
       "children": [
        {
         "name": "RankMarkSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 120,
           "height": 120,
           "depth": 63,
           "atlas": "CommonAtlas",
           "spriteName": "Arena_GradeRank1"
          }
         ]
        }
       ]
      },
      {
       "name": "MainContainer",
       "position": [
        -200,
        0,
        0
       ],
       "children": [
        {
         "name": "GradeTitleSprite",
         "position": [
          0,
          40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 160,
           "height": 40,
           "depth": 63,
           "atlas": "CommonAtlas",
           "spriteName": "Arena_GradeRankName1"
          }
         ]
        },
        {
         "name": "DownContainer",
         "position": [
          0,
          -20,
          0
         ],
         "children": [
          {
           "name": "LeftContainer",
           "position": [
            0,
            0,
            0
           ],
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
             "name": "NumberLabel",
             "position": [
              90,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 30,
               "depth": 63,
               "text": ""
              }
             ]
            }
           ]
          },
          {
           "name": "RightContainer",
           "position": [
            0,
            -40,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 120,
             "height": 30,
             "depth": 63,
             "text": "Place"
            }
           ],
           "children": [
            {
             "name": "NumberLabel",
             "position": [
              90,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 30,
               "depth": 63,
               "text": ""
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
       "name": "RwdItemContainer",
       "position": [
        250,
        0,
        0
       ],
       "children": [
        {
         "name": "ItemWidget1",
         "position": [
          -150,
          0,
          0
         ],
         "children": [
          {
           "name": "RewardContainer",
           "position": [
            0,
            0,
            0
           ],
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
             "position": [
              0,
              0,
              0
             ],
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
             "position": [
              20,
              -30,
              0
             ],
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
           "name": "RuneGiftBagContainer",
           "position": [
            0,
            0,
            0
           ],
           "children": [
            {
             "name": "RuneButton",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 64,
               "atlas": "CommonAtlas",
               "spriteName": "RuneGiftBag"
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
             "name": "DescLabel",
             "position": [
              0,
              90,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 300,
               "height": 60,
               "depth": 70,
               "text": ""
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "ItemWidget2",
         "position": [
          -40,
          0,
          0
         ],
         "children": [
          {
           "name": "RewardContainer",
           "position": [
            0,
            0,
            0
           ],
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
             "position": [
              0,
              0,
              0
             ],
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
             "position": [
              20,
              -30,
              0
             ],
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
           "name": "RuneGiftBagContainer",
           "position": [
            0,
            0,
            0
           ],
           "children": [
            {
             "name": "RuneButton",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 64,
               "atlas": "CommonAtlas",
               "spriteName": "RuneGiftBag"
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
             "name": "DescLabel",
             "position": [
              0,
              90,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 300,
               "height": 60,
               "depth": 70,
               "text": ""
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "ItemWidget3",
         "position": [
          70,
          0,
          0
         ],
         "children": [
          {
           "name": "RewardContainer",
           "position": [
            0,
            0,
            0
           ],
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
             "position": [
              0,
              0,
              0
             ],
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
             "position": [
              20,
              -30,
              0
             ],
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
           "name": "RuneGiftBagContainer",
           "position": [
            0,
            0,
            0
           ],
           "children": [
            {
             "name": "RuneButton",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 64,
               "atlas": "CommonAtlas",
               "spriteName": "RuneGiftBag"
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
             "name": "DescLabel",
             "position": [
              0,
              90,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 300,
               "height": 60,
               "depth": 70,
               "text": ""
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "ItemWidget4",
         "position": [
          180,
          0,
          0
         ],
         "children": [
          {
           "name": "RewardContainer",
           "position": [
            0,
            0,
            0
           ],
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
             "position": [
              0,
              0,
              0
             ],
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
             "position": [
              20,
              -30,
              0
             ],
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
           "name": "RuneGiftBagContainer",
           "position": [
            0,
            0,
            0
           ],
           "children": [
            {
             "name": "RuneButton",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 64,
               "atlas": "CommonAtlas",
               "spriteName": "RuneGiftBag"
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
             "name": "DescLabel",
             "position": [
              0,
              90,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 300,
               "height": 60,
               "depth": 70,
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
