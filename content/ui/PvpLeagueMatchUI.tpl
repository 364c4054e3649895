{
 "name": "PvpLeagueMatchUI",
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
   "name": "BgContainer",
   "children": [
    {
     "name": "BgSprite",
     "components": [
      {
       "type": "UIWidget",
       "width": 1920,
       "height": 1080,
       "depth": -1
      },
      {
       "type": "UICollider"
      }
     ]
    },
    {
     "name": "CloseButton",
     "position": [
      880,
      480,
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
   "name": "LeftContainer",
   "position": [
    -300,
    0,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 900,
     "height": 900,
     "depth": 0
    }
   ],
   "children": [
    {
     "name": "SortTitleLabel",
     "position": [
      60,
      0,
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
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 360,
         "depth": 4
        }
       ],
       "children": [
        {
         "name": "TitleButton1",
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
         ]
        },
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
          },
          {
           "name": "ButtonSprite1",
           "active": false,
           "position": [
            70,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "depth": 5,
             "atlas": "UI1Atlas",
             "spriteName": "ArrowDown"
            }
           ]
          },
          {
           "name": "ButtonSprite2",
           "active": false,
           "position": [
            70,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "depth": 5,
             "atlas": "UI1Atlas",
             "spriteName": "ArrowUp"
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
          },
          {
           "name": "ButtonSprite1",
           "active": false,
           "position": [
            70,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "depth": 5,
             "atlas": "UI1Atlas",
             "spriteName": "ArrowDown"
            }
           ]
          },
          {
           "name": "ButtonSprite2",
           "active": false,
           "position": [
            70,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "depth": 5,
             "atlas": "UI1Atlas",
             "spriteName": "ArrowUp"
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
          },
          {
           "name": "ButtonSprite1",
           "active": false,
           "position": [
            70,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "depth": 5,
             "atlas": "UI1Atlas",
             "spriteName": "ArrowDown"
            }
           ]
          },
          {
           "name": "ButtonSprite2",
           "active": false,
           "position": [
            70,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "depth": 5,
             "atlas": "UI1Atlas",
             "spriteName": "ArrowUp"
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
     "position": [
      -682,
      -79,
      0
     ],
     "components": [
      {
       "type": "UIPanel",
       "depth": 1,
       "clipping": "SoftClip",
       "clipSize": [
        560,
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
         "name": "MaskSprite",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 6
          }
         ]
        },
        {
         "name": "SelectedSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 6,
           "atlas": "UI2Atlas",
           "spriteName": "JLJM_Icon_Select"
          }
         ]
        }
       ]
      },
      {
       "name": "Grid",
       "components": [
        {
         "type": "UIGrid",
         "cellWidth": 110,
         "cellHeight": 110,
         "maxPerLine": 6
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "RightContainer",
   "position": [
    500,
    0,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 800,
     "height": 900,
     "depth": 0
    }
   ],
   "children": [
    {
     "name": "FightContainer",
     "position": [
      0,
      -200,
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
         "width": 200,
         "height": 40,
         "depth": 5,
         "text": ""
        }
       ]
      },
      {
       "name": "PetTeamScrollView",
       "components": [
        {
         "type": "UIPanel",
         "depth": 2
        }
       ],
       "children": [
        {
         "name": "Move",
         "children": [
          {
           "name": "PetTeam1Container",
           "children": [
            {
             "name": "Pet1Button",
             "position": [
              -275,
              0,
              0
             ],
             "components": [
              {
               "type": "UIWidget",
               "width": 100,
               "height": 100,
               "depth": 2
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
               "name": "MaskSprite",
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "width": 100,
                 "height": 100,
                 "depth": 6
                }
               ]
              }
             ]
            },
            {
             "name": "Pet2Button",
             "position": [
              -165,
              0,
              0
             ],
             "components": [
              {
               "type": "UIWidget",
               "width": 100,
               "height": 100,
               "depth": 2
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
               "name": "MaskSprite",
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "width": 100,
                 "height": 100,
                 "depth": 6
                }
               ]
              }
             ]
            },
            {
             "name": "Pet3Button",
             "position": [
              -55,
              0,
              0
             ],
             "components": [
              {
               "type": "UIWidget",
               "width": 100,
               "height": 100,
               "depth": 2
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
               "name": "MaskSprite",
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "width": 100,
                 "height": 100,
                 "depth": 6
                }
               ]
              }
             ]
            },
            {
             "name": "Pet4Button",
             "position": [
              55,
              0,
              0
             ],
             "components": [
              {
               "type": "UIWidget",
               "width": 100,
               "height": 100,
               "depth": 2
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
               "name": "MaskSprite",
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "width": 100,
                 "height": 100,
                 "depth": 6
                }
               ]
              }
             ]
            },
            {
             "name": "Pet5Button",
             "position": [
              165,
              0,
              0
             ],
             "components": [
              {
               "type": "UIWidget",
               "width": 100,
               "height": 100,
               "depth": 2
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
               "name": "MaskSprite",
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "width": 100,
                 "height": 100,
                 "depth": 6
                }
               ]
              }
             ]
            },
            {
             "name": "Pet6Button",
             "position": [
              275,
              0,
              0
             ],
             "components": [
              {
               "type": "UIWidget",
               "width": 100,
               "height": 100,
               "depth": 2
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
               "name": "MaskSprite",
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "width": 100,
                 "height": 100,
                 "depth": 6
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
       "name": "PageContainer",
       "children": [
        {
         "name": "Page1BgSprite",
         "children": [
          {
           "name": "PageSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "depth": 3,
             "atlas": "CommonAtlas",
             "spriteName": "PageDot"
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
     "name": "PlayerContainer",
     "position": [
      0,
      200,
      0
     ],
     "children": [
      {
       "name": "HeadBgSprite",
       "children": [
        {
         "name": "HeadSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 3,
           "atlas": "HeadAtlas",
           "spriteName": "head_1"
          }
         ]
        }
       ]
      },
      {
       "name": "PlayerGradeContainer",
       "children": [
        {
         "name": "GradeSpriteContainer",
         "children": [
          {
           "name": "GradeLevelSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 80,
             "height": 80,
             "depth": 3,
             "atlas": "Pvp3Atals",
             "spriteName": "pvp_arena_rank1"
            }
           ]
          }
         ]
        },
        {
         "name": "GradeLabelContainer",
         "children": [
          {
           "name": "GradeLevelLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 200,
             "height": 40,
             "depth": 5,
             "text": ""
            }
           ]
          }
         ]
        },
        {
         "name": "PlayerStarContainer"
        }
       ]
      },
      {
       "name": "WinRateTitleLabel",
       "position": [
        150,
        40,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 200,
         "height": 40,
         "depth": 5,
         "text": "Win rate"
        }
       ],
       "children": [
        {
         "name": "WinRateLabel",
         "position": [
          120,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 200,
           "height": 40,
           "depth": 5,
           "text": "0%"
          }
         ]
        }
       ]
      },
      {
       "name": "WinNumberTitleLabel",
       "position": [
        150,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 200,
         "height": 40,
         "depth": 5,
         "text": "Wins"
        }
       ],
       "children": [
        {
         "name": "WinNumberLabel",
         "position": [
          120,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 200,
           "height": 40,
           "depth": 5,
           "text": "0"
          }
         ]
        }
       ]
      },
      {
       "name": "FightPower",
       "position": [
        150,
        -40,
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
           "width": 200,
           "height": 40,
           "depth": 5,
           "text": "0"
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "StartMatchButton",
     "position": [
      0,
      -400,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 240,
       "height": 80,
       "depth": 3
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
         "width": 200,
         "height": 40,
         "depth": 5,
         "text": "Start"
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}