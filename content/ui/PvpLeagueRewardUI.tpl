{
 "name": "PvpLeagueRewardUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 80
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
       "text": "League rank rewards"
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
    }
   ]
  },
  {
   "name": "RwdContainer",
   "position": [
    0,
    60,
    0
   ],
   "children": [
    {
     "name": "RwdScrollView",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIPanel",
       "depth": 81,
       "clipping": "SoftClip",
       "clipCenter": [
        0,
        0
       ],
       "clipSize": [
        1020,
        520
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
        200,
        0
       ],
       "components": [
        {
         "type": "UIGrid",
         "arrangement": "Vertical",
         "cellHeight": 130,
         "cellWidth": 1000,
         "sorting": "Alphabetic"
        }
       ]
      },
      {
       "name": "RankItem",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 1000,
         "height": 120,
         "depth": 62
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
           "name": "BgSprite1",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 1000,
             "height": 120,
             "depth": 62,
             "atlas": "CommonAtlas",
             "spriteName": "Arena_Rank1Bg"
            }
           ]
          },
          {
           "name": "BgSprite2",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 1000,
             "height": 120,
             "depth": 62,
             "atlas": "CommonAtlas",
             "spriteName": "Arena_Rank2Bg"
            }
           ]
          },
          {
           "name": "BgSprite3",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 1000,
             "height": 120,
             "depth": 62,
             "atlas": "CommonAtlas",
             "spriteName": "Arena_Rank3Bg"
            }
           ]
          },
          {
           "name": "BgSprite4",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 1000,
             "height": 120,
             "depth": 62,
             "atlas": "CommonAtlas",
             "spriteName": "ListBg"
            }
           ]
          }
         ]
        },
        {
         "name": "RankLabel",
         "position": [
          -420,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 140,
           "height": 30,
           "depth": 64,
           "text": ""
          }
         ]
        },
        {
         "name": "RwdItemContainer",
         "position": [
          120,
          0,
          0
         ],
         "children": [
          {
           "name": "RwdItemButton1",
           "position": [
            -150,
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
           "name": "RwdItemButton2",
           "position": [
            -45,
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
           "name": "RwdItemButton3",
           "position": [
            60,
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
           "name": "RwdItemButton4",
           "position": [
            165,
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
          }
         ]
        },
        {
         "name": "PlayerTitleContainer",
         "position": [
          -260,
          20,
          0
         ],
         "children": [
          {
           "name": "TitleLevelSprite0",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 40,
             "depth": 64,
             "atlas": "CommonAtlas",
             "spriteName": "PlayerTitle0"
            }
           ],
           "active": false
          },
          {
           "name": "TitleLevelSprite1",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 40,
             "depth": 64,
             "atlas": "CommonAtlas",
             "spriteName": "PlayerTitle1"
            }
           ],
           "active": false
          },
          {
           "name": "TitleLevelSprite2",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 40,
             "depth": 64,
             "atlas": "CommonAtlas",
             "spriteName": "PlayerTitle2"
            }
           ],
           "active": false
          },
          {
           "name": "TitleLevelSprite3",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 40,
             "depth": 64,
             "atlas": "CommonAtlas",
             "spriteName": "PlayerTitle3"
            }
           ],
           "active": false
          },
          {
           "name": "TitleLevelSprite4",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 40,
             "depth": 64,
             "atlas": "CommonAtlas",
             "spriteName": "PlayerTitle4"
            }
           ],
           "active": false
          },
          {
           "name": "TitleLevelSprite5",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 40,
             "depth": 64,
             "atlas": "CommonAtlas",
             "spriteName": "PlayerTitle5"
            }
           ],
           "active": false
          },
          {
           "name": "TitleLevelSprite6",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 40,
             "depth": 64,
             "atlas": "CommonAtlas",
             "spriteName": "PlayerTitle6"
            }
           ],
           "active": false
          },
          {
           "name": "TitleLevelSprite7",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 40,
             "depth": 64,
             "atlas": "CommonAtlas",
             "spriteName": "PlayerTitle7"
            }
           ],
           "active": false
          },
          {
           "name": "TitleLevelSprite8",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 40,
             "depth": 64,
             "atlas": "CommonAtlas",
             "spriteName": "PlayerTitle8"
            }
           ],
           "active": false
          },
          {
           "name": "TitleLevelSprite9",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 40,
             "depth": 64,
             "atlas": "CommonAtlas",
             "spriteName": "PlayerTitle9"
            }
           ],
           "active": false
          },
          {
           "name": "TitleLevelSprite10",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 40,
             "depth": 64,
             "atlas": "CommonAtlas",
             "spriteName": "PlayerTitle10"
            }
           ],
           "active": false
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
         ],
         "position": [
          -260,
          -25,
          0
         ]
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "SelfContainer",
   "position": [
    0,
    -300,
    0
   ],
   "children": [
    {
     "name": "RankContainer",
     "position": [
      -380,
      0,
      0
     ],
     "children": [
      {
       "name": "CurRankTitleLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "depth": 5,
         "text": "My place"
        }
       ],
       "children": [
        {
         "name": "CurRankLabel",
         "position": [
          120,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 120,
           "height": 30,
           "depth": 6,
           "text": ""
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "RankItemContainer",
     "position": [
      160,
      0,
      0
     ],
     "children": [
      {
       "name": "RankItemTipLabel",
       "position": [
        0,
        60,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 300,
         "height": 26,
         "depth": 5,
         "text": "Rewards of my place"
        }
       ]
      },
      {
       "name": "RwdItemButton1",
       "position": [
        -150,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 90,
         "height": 90,
         "depth": 5,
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
           "depth": 6,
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
           "depth": 7,
           "text": ""
          }
         ]
        }
       ]
      },
      {
       "name": "RwdItemButton2",
       "position": [
        -45,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 90,
         "height": 90,
         "depth": 5,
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
           "depth": 6,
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
           "depth": 7,
           "text": ""
          }
         ]
        }
       ]
      },
      {
       "name": "RwdItemButton3",
       "position": [
        60,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 90,
         "height": 90,
         "depth": 5,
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
           "depth": 6,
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
           "depth": 7,
           "text": ""
          }
         ]
        }
       ]
      },
      {
       "name": "RwdItemButton4",
       "position": [
        165,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 90,
         "height": 90,
         "depth": 5,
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
           "depth": 6,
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
           "depth": 7,
           "text": ""
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "PlayerTitleContainer",
     "position": [
      -140,
      20,
      0
     ],
     "children": [
      {
       "name": "TitleLevelSprite0",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 40,
         "depth": 5,
         "atlas": "CommonAtlas",
         "spriteName": "PlayerTitle0"
        }
       ],
       "active": false
      },
      {
       "name": "TitleLevelSprite1",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 40,
         "depth": 5,
         "atlas": "CommonAtlas",
         "spriteName": "PlayerTitle1"
        }
       ],
       "active": false
      },
      {
       "name": "TitleLevelSprite2",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 40,
         "depth": 5,
         "atlas": "CommonAtlas",
         "spriteName": "PlayerTitle2"
        }
       ],
       "active": false
      },
      {
       "name": "TitleLevelSprite3",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 40,
         "depth": 5,
         "atlas": "CommonAtlas",
         "spriteName": "PlayerTitle3"
        }
       ],
       "active": false
      },
      {
       "name": "TitleLevelSprite4",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 40,
         "depth": 5,
         "atlas": "CommonAtlas",
         "spriteName": "PlayerTitle4"
        }
       ],
       "active": false
      },
      {
       "name": "TitleLevelSprite5",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 40,
         "depth": 5,
         "atlas": "CommonAtlas",
         "spriteName": "PlayerTitle5"
        }
       ],
       "active": false
      },
      {
       "name": "TitleLevelSprite6",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 40,
         "depth": 5,
         "atlas": "CommonAtlas",
         "spriteName": "PlayerTitle6"
        }
       ],
       "active": false
      },
      {
       "name": "TitleLevelSprite7",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 40,
         "depth": 5,
         "atlas": "CommonAtlas",
         "spriteName": "PlayerTitle7"
        }
       ],
       "active": false
      },
      {
       "name": "TitleLevelSprite8",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 40,
         "depth": 5,
         "atlas": "CommonAtlas",
         "spriteName": "PlayerTitle8"
        }
       ],
       "active": false
      },
      {
       "name": "TitleLevelSprite9",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 40,
         "depth": 5,
         "atlas": "CommonAtlas",
         "spriteName": "PlayerTitle9"
        }
       ],
       "active": false
      },
      {
       "name": "TitleLevelSprite10",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 40,
         "depth": 5,
         "atlas": "CommonAtlas",
         "spriteName": "PlayerTitle10"
        }
       ],
       "active": false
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
     ],
     "position": [
      -140,
      -25,
      0
     ]
    }
   ]
  }
 ]
}
