{
 "name": "RuneTowerUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 20
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center",
   "IsHasModal": true,
   "isRepelSeceneUI": true
  }
 ],
 "children": [
  {
   "name": "BackContainer",
   "children": [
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
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 100,
         "height": 30,
         "depth": 5,
         "text": "Back"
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
    -780,
    0,
    0
   ],
   "children": [
    {
     "name": "TabScrollView",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIPanel",
       "depth": 21,
       "clipping": "SoftClip",
       "clipSize": [
        220,
        760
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
        250,
        0
       ],
       "components": [
        {
         "type": "UIGrid",
         "arrangement": "Vertical",
         "sorting": "Alphabetic",
         "cellWidth": 200,
         "cellHeight": 100,
         "maxPerLine": 0
        }
       ],
       "children": [
        {
         "name": "Tower1",
         "components": [
          {
           "type": "UISprite",
           "width": 200,
           "height": 90,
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
           "name": "MainBgSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 190,
             "height": 80,
             "depth": 3,
             "atlas": "RuneAtlas",
             "spriteName": "RuneTower1"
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
             "width": 200,
             "height": 30,
             "fontSize": 20,
             "depth": 5,
             "text": "Tower 1"
            }
           ]
          },
          {
           "name": "CheckSprite",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 200,
             "height": 90,
             "depth": 3,
             "atlas": "UI1Atlas",
             "spriteName": "Mark"
            }
           ]
          },
          {
           "name": "LockContainer",
           "position": [
            70,
            0,
            0
           ],
           "active": false,
           "children": [
            {
             "name": "LockSprite",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 40,
               "height": 40,
               "depth": 3,
               "atlas": "UI1Atlas",
               "spriteName": "Lock"
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "Tower2",
         "components": [
          {
           "type": "UISprite",
           "width": 200,
           "height": 90,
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
           "name": "MainBgSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 190,
             "height": 80,
             "depth": 3,
             "atlas": "RuneAtlas",
             "spriteName": "RuneTower2"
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
             "width": 200,
             "height": 30,
             "fontSize": 20,
             "depth": 5,
             "text": "Tower 2"
            }
           ]
          },
          {
           "name": "CheckSprite",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 200,
             "height": 90,
             "depth": 3,
             "atlas": "UI1Atlas",
             "spriteName": "Mark"
            }
           ]
          },
          {
           "name": "LockContainer",
           "position": [
            70,
            0,
            0
           ],
           "active": false,
           "children": [
            {
             "name": "LockSprite",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 40,
               "height": 40,
               "depth": 3,
               "atlas": "UI1Atlas",
               "spriteName": "Lock"
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "Tower3",
         "components": [
          {
           "type": "UISprite",
           "width": 200,
           "height": 90,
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
           "name": "MainBgSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 190,
             "height": 80,
             "depth": 3,
             "atlas": "RuneAtlas",
             "spriteName": "RuneTower3"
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
             "width": 200,
             "height": 30,
             "fontSize": 20,
             "depth": 5,
             "text": "Tower 3"
            }
           ]
          },
          {
           "name": "CheckSprite",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 200,
             "height": 90,
             "depth": 3,
             "atlas": "UI1Atlas",
             "spriteName": "Mark"
            }
           ]
          },
          {
           "name": "LockContainer",
           "position": [
            70,
            0,
            0
           ],
           "active": false,
           "children": [
            {
             "name": "LockSprite",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 40,
               "height": 40,
               "depth": 3,
               "atlas": "UI1Atlas",
               "spriteName": "Lock"
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "Tower4",
         "components": [
          {
           "type": "UISprite",
           "width": 200,
           "height": 90,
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
           "name": "MainBgSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 190,
             "height": 80,
             "depth": 3,
             "atlas": "RuneAtlas",
             "spriteName": "RuneTower4"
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
             "width": 200,
             "height": 30,
             "fontSize": 20,
             "depth": 5,
             "text": "Tower 4"
            }
           ]
          },
          {
           "name": "CheckSprite",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 200,
             "height": 90,
             "depth": 3,
             "atlas": "UI1Atlas",
             "spriteName": "Mark"
            }
           ]
          },
          {
           "name": "LockContainer",
           "position": [
            70,
            0,
            0
           ],
           "active": false,
           "children": [
            {
             "name": "LockSprite",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 40,
               "height": 40,
               "depth": 3,
               "atlas": "UI1Atlas",
               "spriteName": "Lock"
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "Tower5",
         "components": [
          {
           "type": "UISprite",
           "width": 200,
           "height": 90,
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
           "name": "MainBgSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 190,
             "height": 80,
             "depth": 3,
             "atlas": "RuneAtlas",
             "spriteName": "RuneTower5"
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
             "width": 200,
             "height": 30,
             "fontSize": 20,
             "depth": 5,
             "text": "Tower 5"
            }
           ]
          },
          {
           "name": "CheckSprite",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 200,
             "height": 90,
             "depth": 3,
             "atlas": "UI1Atlas",
             "spriteName": "Mark"
            }
           ]
          },
          {
           "name": "LockContainer",
           "position": [
            70,
            0,
            0
           ],
           "active": false,
           "children": [
            {
             "name": "LockSprite",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 40,
               "height": 40,
               "depth": 3,
               "atlas": "UI1Atlas",
               "spriteName": "Lock"
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "Tower6",
         "components": [
          {
           "type": "UISprite",
           "width": 200,
           "height": 90,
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
           "name": "MainBgSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 190,
             "height": 80,
             "depth": 3,
             "atlas": "RuneAtlas",
             "spriteName": "RuneTower6"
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
             "width": 200,
             "height": 30,
             "fontSize": 20,
             "depth": 5,
             "text": "Tower 6"
            }
           ]
          },
          {
           "name": "CheckSprite",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 200,
             "height": 90,
             "depth": 3,
             "atlas": "UI1Atlas",
             "spriteName": "Mark"
            }
           ]
          },
          {
           "name": "LockContainer",
           "position": [
            70,
            0,
            0
           ],
           "active": false,
           "children": [
            {
             "name": "LockSprite",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 40,
               "height": 40,
               "depth": 3,
               "atlas": "UI1Atlas",
               "spriteName": "Lock"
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
   "name": "TowerContainer",
   "position": [
    120,
    0,
    0
   ],
   "children": [
    {
     "name": "TopContainer",
     "position": [
      0,
      420,
      0
     ],
     "children": [
      {
       "name": "TitleLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 400,
         "height": 40,
         "fontSize": 20,
         "depth": 5,
         "text": ""
        }
       ]
      },
      {
       "name": "TipButton",
       "position": [
        300,
        0,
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
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "width": 40,
           "height": 30,
           "fontSize": 20,
           "depth": 5,
           "text": "?"
          }
         ]
        }
       ]
      },
      {
       "name": "RwdInfoContainer",
       "position": [
        400,
        0,
        0
       ],
       "children": [
        {
         "name": "RwdButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 120,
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
             "width": 100,
             "height": 30,
             "fontSize": 20,
             "depth": 5,
             "text": "Rewards"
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
     "name": "LayerScrollView",
     "position": [
      0,
      -20,
      0
     ],
     "components": [
      {
       "type": "UIPanel",
       "depth": 22,
       "clipping": "SoftClip",
       "clipSize": [
        920,
        760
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
        300,
        0
       ],
       "components": [
        {
         "type": "UIGrid",
         "arrangement": "Vertical",
         "sorting": "Alphabetic",
         "cellWidth": 900,
         "cellHeight": 150,
         "maxPerLine": 0
        }
       ]
      },
      {
       "name": "LayerWidget",
       "components": [
        {
         "type": "UIWidget",
         "width": 900,
         "height": 140
        }
       ],
       "children": [
        {
         "name": "LeftContainer",
         "position": [
          -380,
          0,
          0
         ],
         "children": [
          {
           "name": "LayerNumberLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 80,
             "height": 40,
             "fontSize": 20,
             "depth": 5,
             "text": ""
            }
           ]
          },
          {
           "name": "PassSprite",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 60,
             "depth": 3,
             "atlas": "UI1Atlas",
             "spriteName": "Pass"
            }
           ]
          },
          {
           "name": "PowerfulEnemySprite",
           "position": [
            30,
            40,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3,
             "atlas": "UI1Atlas",
             "spriteName": "Boss"
            }
           ]
          },
          {
           "name": "LineSprite",
           "position": [
            0,
            -90,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 8,
             "height": 60,
             "depth": 3,
             "atlas": "CommonAtlas",
             "spriteName": "Line"
            }
           ]
          }
         ]
        },
        {
         "name": "RightContainer",
         "position": [
          60,
          0,
          0
         ],
         "children": [
          {
           "name": "TopContainer",
           "position": [
            0,
            35,
            0
           ],
           "active": false,
           "children": [
            {
             "name": "NumberLabel",
             "position": [
              -200,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 200,
               "height": 30,
               "fontSize": 20,
               "depth": 5,
               "text": ""
              }
             ]
            },
            {
             "name": "ItemUpOddsSprite",
             "position": [
              0,
              0,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 40,
               "depth": 3,
               "atlas": "UI1Atlas",
               "spriteName": "ItemUp"
              }
             ]
            },
            {
             "name": "RuneUpOddsSprite",
             "position": [
              70,
              0,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 40,
               "depth": 3,
               "atlas": "UI1Atlas",
               "spriteName": "RuneUp"
              }
             ]
            }
           ]
          },
          {
           "name": "DownContainer",
           "position": [
            0,
            -30,
            0
           ],
           "active": false,
           "children": [
            {
             "name": "RecommendAttrContainer",
             "position": [
              -200,
              0,
              0
             ],
             "children": [
              {
               "name": "AttrSprite1",
               "position": [
                -110,
                0,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 40,
                 "depth": 3,
                 "atlas": "UI1Atlas"
                }
               ],
               "children": [
                {
                 "name": "AttrLabel",
                 "position": [
                  40,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "width": 70,
                   "height": 30,
                   "fontSize": 20,
                   "depth": 5,
                   "text": ""
                  }
                 ]
                }
               ]
              },
              {
               "name": "AttrSprite2",
               "position": [
                0,
                0,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 40,
                 "depth": 3,
                 "atlas": "UI1Atlas"
                }
               ],
               "children": [
                {
                 "name": "AttrLabel",
                 "position": [
                  40,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "width": 70,
                   "height": 30,
                   "fontSize": 20,
                   "depth": 5,
                   "text": ""
                  }
                 ]
                }
               ]
              },
              {
               "name": "AttrSprite3",
               "position": [
                110,
                0,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 40,
                 "depth": 3,
                 "atlas": "UI1Atlas"
                }
               ],
               "children": [
                {
                 "name": "AttrLabel",
                 "position": [
                  40,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "width": 70,
                   "height": 30,
                   "fontSize": 20,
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
             "name": "RecommendFpContainer",
             "position": [
              150,
              0,
              0
             ],
             "children": [
              {
               "name": "FightPowerLabel",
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
                 "fontSize": 20,
                 "depth": 5,
                 "text": ""
                }
               ]
              }
             ]
            },
            {
             "name": "PlayerLvLimitContainer",
             "position": [
              150,
              -30,
              0
             ],
             "active": false,
             "children": [
              {
               "name": "PlayerLvLimitLabel",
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
                 "fontSize": 20,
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
           "name": "LockContainer",
           "active": false,
           "children": [
            {
             "name": "LockSprite",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 40,
               "height": 40,
               "depth": 3,
               "atlas": "UI1Atlas",
               "spriteName": "Lock"
              }
             ]
            },
            {
             "name": "LockLabel",
             "position": [
              0,
              -30,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 200,
               "height": 30,
               "fontSize": 20,
               "depth": 5,
               "text": "Locked"
              }
             ]
            }
           ]
          },
          {
           "name": "ExpLabel",
           "position": [
            100,
            -50,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UILabel",
             "width": 200,
             "height": 30,
             "fontSize": 20,
             "depth": 5,
             "text": ""
            }
           ]
          },
          {
           "name": "EnterButton",
           "position": [
            320,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 140,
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
               "width": 120,
               "height": 30,
               "fontSize": 20,
               "depth": 5,
               "text": "Enter"
              }
             ]
            }
           ]
          },
          {
           "name": "LvLimitButton",
           "position": [
            320,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 140,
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
               "width": 120,
               "height": 30,
               "fontSize": 20,
               "depth": 5,
               "text": "Level"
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
